// render_module.cpp -- plays an XM file through libxmp into a WAV file, to listen to and measure our modules
#include <xmp.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Plays a module into memory until the requested time is reached or libxmp stops, measuring each
// sample as it arrives, then prints the figures and writes a 16-bit stereo WAV file. The samples
// are held back because the header gives their size ahead of them. put32 and put16 write header
// numbers low byte first whatever the machine's own order.
void put32(std::FILE* f, unsigned v)
{
    unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                          static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
}

void put16(std::FILE* f, unsigned v)
{
    unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: render_module IN.xm OUT.wav SECONDS [SOLO_CHANNEL]\n");
        return 2;
    }
    int seconds = std::atoi(argv[3]);
    xmp_context ctx = xmp_create_context();
    if (xmp_load_module(ctx, argv[1]) != 0) {
        std::fprintf(stderr, "%s: cannot load\n", argv[1]);
        return 1;
    }
    xmp_start_player(ctx, 44100, 0);
    if (argc == 5) {
        int solo = std::atoi(argv[4]);
        for (int c = 0; c < XMP_MAX_CHANNELS; c++) {
            xmp_channel_mute(ctx, c, c == solo ? 0 : 1);
        }
    }
    std::vector<short> pcm;
    long clipped = 0, loop_ms = -1;
    double sum = 0.0;
    int peak = 0;
    xmp_frame_info info;
    // Counts single shorts, two per stereo sample. Whole libxmp frames are appended, so the result
    // can run slightly past the requested time.
    while (static_cast<long>(pcm.size()) < 44100L * 2 * seconds) {
        if (xmp_play_frame(ctx) != 0) {
            break;
        }
        xmp_get_frame_info(ctx, &info);
        if (info.loop_count > 0 && loop_ms < 0) {
            // The time at which this frame starts, since its samples are not appended yet: 88200
            // shorts give 44100 stereo samples, so 1000 ms.
            loop_ms = static_cast<long>(pcm.size() / 2 * 1000 / 44100);
        }
        const short* s = static_cast<const short*>(info.buffer);
        for (int i = 0; i < info.buffer_size / 2; i++) {
            pcm.push_back(s[i]);
            int a = std::abs(static_cast<int>(s[i]));
            peak = a > peak ? a : peak;
            clipped += a >= 32767 ? 1 : 0;
            sum += static_cast<double>(s[i]) * s[i];
        }
    }
    // The 1e-12 keeps log10 away from zero: a peak of 0 prints as -240 dBFS, an rms of 0 as -120.
    std::printf("%s: total_time %d ms, first loop at %ld ms, peak %d (%.1f dBFS), rms %.1f dBFS, clipped %ld\n",
                argv[1], info.total_time, loop_ms, peak, 20 * std::log10(peak / 32768.0 + 1e-12),
                10 * std::log10(sum / pcm.size() / (32768.0 * 32768.0) + 1e-12), clipped);
    std::FILE* f = std::fopen(argv[2], "wb");
    if (f == nullptr) {
        return 1;
    }
    unsigned bytes = static_cast<unsigned>(pcm.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // 36 covers "WAVE" (4), the fmt chunk (24) and the data chunk's own header (8).
    put32(f, 36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put32(f, 16);
    put16(f, 1);
    put16(f, 2);
    put32(f, 44100);
    put32(f, 44100 * 4);
    put16(f, 4);
    put16(f, 16);
    std::fwrite("data", 1, 4, f);
    put32(f, bytes);
    std::fwrite(pcm.data(), 2, pcm.size(), f);
    std::fclose(f);
    xmp_end_player(ctx);
    xmp_release_module(ctx);
    xmp_free_context(ctx);
    return 0;
}
