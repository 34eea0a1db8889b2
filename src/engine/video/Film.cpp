/*
 * Splits an Ogg file held in memory into packets and decodes its Theora pictures on request.
 * Construction reads the headers and gives each picture packet a frame number. PictureAt then
 * turns a time into a frame, DecodeUpTo brings the decoder there, and CopyPicture fills the
 * texture if the picture is a new one. The decoder keeps its place between calls, so playing
 * forward decodes just what is new, while going back starts again from a key frame.
 */
#include "engine/video/Film.h"

#include <SDL_surface.h>
#include <theora/theoradec.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace velvaro {
namespace {

constexpr int kLongestSide = 4096;

struct Packet {
    // Points into bytes, so it must not outlive the packet or a change to it.
    ogg_packet Raw() { return {bytes.data(), static_cast<long>(bytes.size()), first, 0, granule, 0}; }

    // A copy, because libogg reuses its own memory as further pages and packets are read.
    std::vector<unsigned char> bytes;
    bool first;
    // Where the packet stands in the film, or -1 when it simply follows the one before.
    int64_t granule;
    // Set by the decoder once the header packets are gone.
    int64_t frame = 0;
};

// The packets of the file's first stream.
std::vector<Packet> ReadPackets(const std::string& file) {
    ogg_sync_state pages;
    ogg_sync_init(&pages);
    // The whole file goes in at once, so a 0 from ogg_sync_pageout below means its end and not a
    // wait for more.
    std::ranges::copy(file, ogg_sync_buffer(&pages, Count(file)));
    ogg_sync_wrote(&pages, Count(file));

    std::vector<Packet> packets;
    ogg_stream_state stream{};
    ogg_page page;
    while (const int found = ogg_sync_pageout(&pages, &page)) {
        // Negative means bytes were skipped to find the next page; reading goes on from there.
        if (found < 0) continue;
        // The check fails until the stream is set up, so the first page picks the serial number,
        // and ogg_stream_pagein refuses pages of other streams.
        if (ogg_stream_check(&stream) != 0) ogg_stream_init(&stream, ogg_page_serialno(&page));
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        while (const int whole = ogg_stream_packetout(&stream, &packet)) {
            if (whole > 0)
                packets.push_back(
                    {{packet.packet, packet.packet + packet.bytes}, packet.b_o_s != 0, packet.granulepos});
        }
    }
    // A file cut short lacks the page marked as last. It yields no packets, which the decoder
    // reports as an error.
    if (!stream.e_o_s) packets.clear();
    ogg_stream_clear(&stream);
    ogg_sync_clear(&pages);
    return packets;
}

}  // namespace

struct Film::Decoder {
    explicit Decoder(std::string_view resource)
        : path(resource), packets(ReadPackets(Resources::ReadText(path, ".ogv"))) {
        ReadHeaders();
        if (!context) throw ContentError(path + ".ogv: not a whole Theora film in 4:2:0");
        for (int64_t frame = -1; Packet & packet : packets) {
            // A granule of -1 gives frame -1, so the packet takes the number after its
            // predecessor's. After frame 4, a granule for frame 7 gives 7, and the next packet
            // without one gets 8. Numbers thus strictly rise, as the binary search in DecodeUpTo
            // requires.
            packet.frame = frame = std::max(frame + 1, th_granule_frame(context.get(), packet.granule));
        }
    }

    // Leaves only the packets of pictures, and a context if they can be played.
    void ReadHeaders() {
        th_info_init(&info);
        th_comment comment;
        th_comment_init(&comment);
        th_setup_info* setup = nullptr;
        int status = 1;
        while (status > 0 && !packets.empty()) {
            ogg_packet packet = packets.front().Raw();
            // Positive for a header, 0 for the first picture and negative for an error. The first
            // picture's packet is therefore still in the list when the loop ends.
            status = th_decode_headerin(&info, &comment, &setup, &packet);
            if (status > 0) packets.erase(packets.begin());
        }
        // Status 0 also proves that at least one picture is left, on which Duration and DecodeUpTo
        // rely. CopyPicture relies on 4:2:0, where the colour planes have half the size each way.
        if (status == 0 && info.pixel_fmt == TH_PF_420 &&
            std::max(info.frame_width, info.frame_height) <= kLongestSide) {
            context.reset(th_decode_alloc(&info, setup));
        }
        th_setup_free(setup);
        th_comment_clear(&comment);
    }

    double FramesPerSecond() const { return static_cast<double>(info.fps_numerator) / info.fps_denominator; }

    // Says whether there is a new picture. What lies before the last key frame on the way is skipped.
    bool DecodeUpTo(int64_t frame) {
        // Counts the packets whose frame is not after the one asked for, and at least one, so a
        // time before the start gives the first picture.
        const size_t end =
            std::max<size_t>(1, std::ranges::upper_bound(packets, frame, {}, &Packet::frame) - packets.begin());
        if (end == decoded || damaged) return false;
        size_t next = end - 1;
        // Walks back to a key frame or to the first packet not yet decoded. With 10 decoded and 13
        // wanted it starts at packet 10, or at 11 if that is a key frame. With 5 wanted it never
        // meets 10 and goes back to a key frame or the start.
        for (; next > 0 && next != decoded; --next) {
            if (ogg_packet packet = packets[next].Raw(); th_packet_iskeyframe(&packet) == 1) break;
        }
        for (; next < end && !damaged; ++next) {
            const ogg_packet packet = packets[next].Raw();
            damaged = th_decode_packetin(context.get(), &packet, nullptr) < 0;
        }
        // Logged once, as the flag makes later calls return early.
        if (damaged) Log::Error("{}.ogv: a picture is damaged", path);
        decoded = end;
        return !damaged;
    }

    void CopyPicture(PixelTexture& texture) {
        th_ycbcr_buffer planes;
        th_decode_ycbcr_out(context.get(), planes);
        yuv.clear();
        for (int i = 0; i < 3; ++i) {
            const int shift = i == 0 ? 0 : 1;
            const int left = info.pic_x >> shift, top = info.pic_y >> shift;
            // Halves are rounded up: a picture 5 high has 3 rows in each colour plane.
            for (int y = 0; y < (texture.Height() + shift) >> shift; ++y) {
                // Rows lie stride bytes apart, which may be more than their width. Copying them
                // one by one packs the planes in the order IYUV expects.
                const unsigned char* row = planes[i].data + (top + y) * planes[i].stride + left;
                yuv.insert(yuv.end(), row, row + ((texture.Width() + shift) >> shift));
            }
        }
        SDL_ConvertPixels(texture.Width(), texture.Height(), SDL_PIXELFORMAT_IYUV, yuv.data(), texture.Width(),
                          SDL_PIXELFORMAT_RGBA32, texture.Edit().data(), static_cast<int>(texture.RowBytes()));
    }

    // Declared before packets, whose initialiser reads it.
    std::string path;
    std::vector<Packet> packets;
    th_info info;
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> context{nullptr, &th_decode_free};
    // The number of packets up to the picture that the context holds.
    size_t decoded = 0;
    bool damaged = false;
    std::vector<unsigned char> yuv;
};

Film::Film(std::string_view path)
    : _decoder(std::make_unique<Decoder>(path)), _picture(_decoder->info.pic_width, _decoder->info.pic_height) {}

// Defined here, where Decoder is complete, as unique_ptr needs to delete it.
Film::~Film() = default;

double Film::Duration() const {
    // The last picture is shown for a frame too: with last frame 249 at 25 a second, the film
    // lasts 10 seconds.
    return (_decoder->packets.back().frame + 1) / _decoder->FramesPerSecond();
}

const Texture& Film::PictureAt(double time) {
    if (_decoder->DecodeUpTo(FloorToInt(time * _decoder->FramesPerSecond()))) _decoder->CopyPicture(_picture);
    return _picture;
}

}  // namespace velvaro
