// Graphics that show a picture or a plain colour.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace velvaro {

// A sprite, or without one a rectangle of its colour. A node that has no size takes the sprite's native size.
class Image : public Graphic {
public:
    // A sliced sprite that has no border is stretched like a simple one.
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial };

    static void Describe(ComponentSchema& s);

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);
    // Shown in place of the sprite until it is null again.
    void SetOverrideSprite(const Sprite* sprite);
    const Sprite* ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    // The sprite's size at a hundred pixels per unit.
    Vec2 NativeSize() const;
    void SetNativeSize();
    std::optional<float> PreferredLength(int axis) const override;

    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;

protected:
    void OnCreate() override { SizeIfUnsized(); }

private:
    void SizeIfUnsized();
    Rect FilledPart() const;

    const Sprite* _sprite = nullptr;
    const Sprite* _overrideSprite = nullptr;
    Type _type = Type::Sliced;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    // A fill runs from the left, from the bottom, or clockwise from the top, unless reversed.
    bool _fillReversed = false;
    bool _preserveAspect = false;
    float _borderScale = 1;
};

// A whole texture, such as a film's. Without one it draws nothing.
class RawImage : public Graphic {
public:
    void SetTexture(const Texture* texture) { _texture = texture; }
    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;

private:
    Ref<const Texture> _texture;
};

// A layer of colour with a hole where another image lies. A hole that is transparent cuts nothing.
class InvertedMask : public Graphic {
public:
    static void Describe(ComponentSchema& s);
    void Draw(Painter& painter, const Affine& toWorld, Color tint) override;

private:
    Ref<Image> _hole;
    float _cornerRadius = 18;
};

}  // namespace velvaro
