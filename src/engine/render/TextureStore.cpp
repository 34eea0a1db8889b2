/*
 * Keeps an SDL copy of each texture that is drawn. Get is the way in: it loads a missing copy,
 * lets the texture write its changes and hands the copy out. The texture fills the copy through a
 * Writer, whose Copy calls Get again for the source, so one Get may load several textures. Sizes
 * and level numbers are shifted by FirstLevelOf throughout, and copies made under another
 * _firstLevel cannot stay.
 */
#include "engine/render/TextureStore.h"

#include <SDL_opengl.h>
#include <SDL_render.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"

namespace velvaro {
namespace {

// Keeps to the sharper copy until it is shrunk to a little under half, where filtering would start to skip pixels.
constexpr float kHalvingBias = -.65f;

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

using CopyImage = void(GLuint, GLenum, GLint, GLint, GLint, GLint, GLuint, GLenum, GLint, GLint, GLint, GLint, GLsizei,
                       GLsizei, GLsizei);
using Storage = void(GLenum, GLsizei, GLenum, GLsizei, GLsizei);

// SDL knows no mipmaps, so they go to OpenGL itself, which makes room for all levels at once and copies them between
// textures without drawing; other drivers do without.
bool HasHalvings(SDL_Renderer& renderer) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(&renderer, &info);
    return std::string_view(info.name) == "opengl" && GlFunction<Storage>("glTexStorage2D") &&
           GlFunction<CopyImage>("glCopyImageSubData");
}

// The step supplies the halvings of the bound texture, up to the given level.
void SetHalvings(SDL_Renderer& renderer, SDL_Texture* copy, int level, const auto& supply) {
    if (!HasHalvings(renderer)) return;
    // SDL gathers its drawing commands, so those already given must reach OpenGL before its state
    // is changed behind SDL's back.
    SDL_RenderFlush(&renderer);
    if (SDL_GL_BindTexture(copy, nullptr, nullptr) != 0) return;
    const auto set = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kHalvingBias);
    supply();
    SDL_GL_UnbindTexture(copy);
}

// SDL does not hand out the OpenGL name, so the texture is bound and OpenGL asked what is bound.
// Gives 0 when it cannot be bound.
GLuint NameOf(SDL_Texture* texture) {
    GLint name = 0;
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return 0;
    GlFunction<decltype(glGetIntegerv)>("glGetIntegerv")(GL_TEXTURE_BINDING_2D, &name);
    SDL_GL_UnbindTexture(texture);
    return name;
}

}  // namespace

// Passes what one texture supplies on to its copy. It holds plain references and a bare pointer,
// so it must not outlive the call that made it.
class TextureStore::Writer final : public TextureWriter {
public:
    Writer(TextureStore& store, const Texture& texture, SDL_Texture* copy)
        : _store(store), _texture(texture), _copy(copy) {}

    bool Wrote() const { return _wrote; }

    void Write(int firstRow, std::span<const uint8_t> rows) override {
        _wrote = true;
        const SDL_Rect area{0, firstRow, _texture.Width(), static_cast<int>(rows.size() / _texture.RowBytes())};
        const DriverTime::Call driver(_store._driverTime);
        SDL_UpdateTexture(_copy, &area, rows.data(), static_cast<int>(_texture.RowBytes()));
    }

    int FirstLevel() const override { return _store.FirstLevelOf(_texture); }

    void WriteLevel(int level, const uint8_t* pixels) override {
        const int first = FirstLevel();
        // Callers number levels from the full picture, the copy from the first one it keeps. With
        // first 1, level 0 is dropped, level 1 becomes the copy's 0 and level 2 its 1.
        if (level < first) return;
        _wrote = true;
        if (level == 0) return Write(0, {pixels, _texture.RowBytes() * _texture.Height()});
        const DriverTime::Call driver(_store._driverTime);
        SetHalvings(_store._renderer, _copy, Texture::kHalvings - first, [&] {
            // This setting outlasts the call that made it, and a row length left from another
            // upload would skew the picture. 0 means that the rows follow each other without gaps.
            GlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
            GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D")(
                GL_TEXTURE_2D, level - first, 0, 0, _texture.Width() >> level, _texture.Height() >> level, GL_RGBA,
                GL_UNSIGNED_BYTE, pixels);
        });
    }

    // With halvings, level by level from the page's own, so that making a pack draws nothing.
    void Copy(const Texture& from, const PixelRect& source, int x, int y) override {
        // Comes before the driver's time is counted, since this may load the source, which counts
        // its own calls.
        SDL_Texture* original = _store.Get(from);
        if (!original) return;
        _wrote = true;
        const DriverTime::Call driver(_store._driverTime);
        if (!_store._halvings) {
            // A copy that leaves out its first levels is drawn shrunk.
            const int first = FirstLevel();
            // With first 2, a 40 by 24 source bound for (16, 8) lands as 10 by 6 at (4, 2).
            const SDL_Rect here{source.x, source.y, source.width, source.height},
                there{x >> first, y >> first, source.width >> first, source.height >> first};
            SDL_SetRenderTarget(&_store._renderer, _copy);
            // Takes the alpha over as it is, where blending would mix the picture with what the
            // copy held.
            SDL_SetTextureBlendMode(original, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(&_store._renderer, original, &here, &there);
            return;
        }
        const GLuint here = NameOf(original), there = NameOf(_copy);
        const auto copy = GlFunction<CopyImage>("glCopyImageSubData");
        // Each side subtracts its own first level. If the source's copy starts at 1 and this one
        // at 2, only level 2 is copied, from the source's 1 to this one's 0, and a source 64
        // pixels wide moves as 16.
        for (int level = FirstLevel(); level <= Texture::kHalvings; ++level) {
            copy(here, GL_TEXTURE_2D, level - _store.FirstLevelOf(from), source.x >> level, source.y >> level, 0, there,
                 GL_TEXTURE_2D, level - FirstLevel(), x >> level, y >> level, 0, source.width >> level,
                 source.height >> level, 1);
        }
    }

private:
    TextureStore& _store;
    const Texture& _texture;
    SDL_Texture* _copy;
    bool _wrote = false;
};

TextureStore::TextureStore(SDL_Renderer& renderer, DriverTime& driverTime)
    : _renderer(renderer), _driverTime(driverTime), _halvings(HasHalvings(renderer)) {
    ChooseDetail();
    Screen::OnResize().Connect(this, [this] {
        // Has to be read first, as ChooseDetail overwrites it. Copies are dropped only when the
        // level really changes, for each must then be loaded again at its new size.
        const int before = _firstLevel;
        if (ChooseDetail() != before) _entries.clear();
    });
}

int TextureStore::ChooseDetail() {
    return _firstLevel = _halvings && Screen::Scale() <= kHalvedUpToScale ? 1 : 0;
}

// Without halvings a Fixed texture has to keep level 0, because WriteLevel can then store no
// other, while a Copied one can still be shrunk as it is drawn together. With a finest level of 2
// and _firstLevel 1, both give 2; without halvings they give 0 and 2.
int TextureStore::FirstLevelOf(const Texture& texture) const {
    switch (texture.Kind()) {
        case Texture::Content::Fixed: return _halvings ? std::max(_firstLevel, texture.FinestLevel()) : 0;
        case Texture::Content::Copied:
            return _halvings ? std::max(_firstLevel, texture.FinestLevel()) : texture.FinestLevel();
        case Texture::Content::Changing: return 0;
    }
    return 0;
}

bool TextureStore::Has(const Texture& texture) const {
    const auto found = _entries.find(&texture);
    // The key is a mere address, which a new texture may take over from a dead one. An entry whose
    // source is gone therefore counts as missing, and Get replaces it.
    return found != _entries.end() && found->second.source;
}

bool TextureStore::Prepare(const Texture& texture) {
    const bool has = Has(texture);
    bool ready = has || texture.Prepare(FirstLevelOf(texture));
    // Prepare stands before ready so that it is called for each source, even once one has turned
    // out not to be ready.
    for (const Texture* source : has ? texture.ChangeSources() : texture.Sources()) ready = Prepare(*source) && ready;
    return ready;
}

SDL_Texture* TextureStore::Get(const Texture& texture) {
    if (!Has(texture)) _entries[&texture] = Load(texture);
    // This reference survives the entries that UploadChanges may add through Copy, since an
    // unordered_map does not move its elements when it grows.
    Entry& entry = _entries.at(&texture);
    entry.lastDrawn = Clock::Time();
    Writer writer(*this, texture, entry.copy.get());
    texture.UploadChanges(writer);
    if (writer.Wrote()) entry.version = ++_writes;
    return entry.copy.get();
}

uint64_t TextureStore::Version(const Texture& texture) const {
    const auto found = _entries.find(&texture);
    return found == _entries.end() ? 0 : found->second.version;
}

void TextureStore::Tidy() {
    // Erasing an entry can destroy its SDL texture, which is the driver's work too.
    const DriverTime::Call driver(_driverTime);
    // Only files are cheap to read again, and only they are large.
    const auto fromFile = [](const auto& each) { return each.first->Kind() == Texture::Content::Fixed; };
    std::erase_if(_entries, [&](const auto& each) {
        return !each.second.source || (fromFile(each) && each.second.lastDrawn < Clock::Time() - kForgottenSeconds);
    });
    while (Bytes() > kBudgetBytes) {
        // False sorts before true, so pictures from files go first, and the longest undrawn among
        // them. The loop ends at a candidate drawn within kIdleSeconds, even if the total is still
        // over the budget.
        const auto stalest = std::ranges::min_element(
            _entries, {}, [&](const auto& each) { return std::pair(!fromFile(each), each.second.lastDrawn); });
        if (stalest->second.lastDrawn > Clock::Time() - kIdleSeconds) break;
        _entries.erase(stalest);
    }
}

size_t TextureStore::Bytes() const {
    size_t bytes = 0;
    for (const auto& [texture, entry] : _entries) bytes += entry.bytes;
    return bytes;
}

TextureStore::Entry TextureStore::Load(const Texture& texture) {
    // SDL draws only into textures made as targets, which Copy needs where there are no halvings.
    const int access = texture.Kind() == Texture::Content::Copied ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    try {
        const bool halved = texture.Kind() != Texture::Content::Changing;
        const int first = FirstLevelOf(texture), width = texture.Width() >> first, height = texture.Height() >> first;
        std::optional<DriverTime::Call> driver(_driverTime);
        SDL_Texture* copy = SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
        if (!copy) throw std::runtime_error(fmt::format("A texture cannot be made: {}", SDL_GetError()));
        // The entry owns the copy from here on, so an Upload that throws still frees it.
        Entry entry{
            &texture, {copy, SDL_DestroyTexture}, static_cast<size_t>(width) * height * Texture::kBytesPerPixel};
        SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
        if (halved)
            SetHalvings(_renderer, copy, Texture::kHalvings - first, [&] {
                // Room for the kept levels only: with first 1 that is two, at half and a quarter
                // of the full width.
                GlFunction<Storage>("glTexStorage2D")(GL_TEXTURE_2D, Texture::kHalvings + 1 - first, GL_RGBA8, width,
                                                      height);
            });
        // Upload may spend time on other work, and the Writer counts its own driver calls.
        driver.reset();
        Writer writer(*this, texture, copy);
        texture.Upload(writer);
        return entry;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Has a source but no copy, so Has says true, and Get gives null without trying or logging
        // again while the entry stays.
        return {&texture};
    }
}

}  // namespace velvaro
