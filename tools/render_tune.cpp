// render_tune.cpp -- plays one song of a PSID file through libsidplayfp into a WAV file and prints its loudness
//
// Usage: render_tune <file.sid> <song 1..n> <seconds> [out.wav] [--notes]
// Renders at 44100 Hz mono, PAL, with the play routine at 50 calls a second as the program plays it
// (the speed field is cleared in a private copy). Prints the peak and RMS of the mix, of every voice
// alone, and the RMS of each second, so that a tune can be checked without listening. --notes also
// lists, per voice, the pitch heard from 40 ms windows (by autocorrelation) wherever it changes.
#include <sidplayfp/SidConfig.h>
#include <sidplayfp/SidTune.h>
#include <sidplayfp/builders/residfp.h>
#include <sidplayfp/sidplayfp.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

static const int render_rate = 44100;
static const int render_chunk = 1764;

// Renders the song with the voices whose bit is set in voice_mask; returns false on a library error.
static bool render_song(const std::vector<unsigned char>& image, int song, int seconds, int voice_mask,
    std::vector<short>& samples)
{
    SidTune tune(image.data(), static_cast<uint_least32_t>(image.size()));
    if (!tune.getStatus()) {
        std::fprintf(stderr, "render_tune: %s\n", tune.statusString());
        return false;
    }
    tune.selectSong(static_cast<unsigned int>(song));
    ReSIDfpBuilder builder("render_tune");
    builder.create(1);
    sidplayfp player;
    SidConfig config = player.config();
    config.frequency = render_rate;
    config.playback = SidConfig::MONO;
    config.defaultC64Model = SidConfig::PAL;
    config.forceC64Model = true;
    config.powerOnDelay = 0;
    config.sidEmulation = &builder;
    if (!player.config(config) || !player.load(&tune)) {
        std::fprintf(stderr, "render_tune: %s\n", player.error());
        return false;
    }
    for (unsigned int voice = 0; voice < 3; voice++) {
        player.mute(0, voice, (voice_mask & (1 << voice)) == 0);
    }
    samples.assign(static_cast<size_t>(seconds) * render_rate, 0);
    for (size_t at = 0; at < samples.size(); at += render_chunk) {
        player.play(samples.data() + at, render_chunk);
    }
    return true;
}

static void render_measure(const char* label, const std::vector<short>& samples)
{
    int peak = 0;
    double sum = 0.0;
    long clipped = 0;
    for (short s : samples) {
        int a = std::abs(static_cast<int>(s));
        peak = a > peak ? a : peak;
        sum += static_cast<double>(s) * s;
        if (a >= 32767) {
            clipped++;
        }
    }
    double rms = std::sqrt(sum / static_cast<double>(samples.size()));
    std::printf("%-8s peak %5d  rms %7.1f  clipped %ld\n", label, peak, rms, clipped);
}

static void render_write_wav(const char* path, const std::vector<short>& samples)
{
    std::ofstream out(path, std::ios::binary);
    auto put32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(render_rate);
    put32(render_rate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// The strongest period of one window as a note name, "--" when nothing periodic sounds.
static std::string render_pitch(const std::vector<short>& samples, size_t from)
{
    const size_t window = 1764;
    const size_t shortest = 10;
    const size_t longest = 900;
    if (from + window + longest > samples.size()) {
        return "--";
    }
    // The chip's output carries a steady offset: measure around the window's mean.
    double mean = 0.0;
    for (size_t i = 0; i < window + longest; i++) {
        mean += samples[from + i];
    }
    mean /= static_cast<double>(window + longest);
    double energy = 0.0;
    for (size_t i = 0; i < window; i++) {
        energy += (samples[from + i] - mean) * (samples[from + i] - mean);
    }
    if (energy < window * 100.0 * 100.0) {
        return "--";
    }
    std::vector<double> score(longest + 1, 0.0);
    double best = 0.0;
    for (size_t lag = shortest; lag <= longest; lag++) {
        double cross = 0.0;
        double shifted = 0.0;
        for (size_t i = 0; i < window; i++) {
            double a = samples[from + i] - mean;
            double b = samples[from + i + lag] - mean;
            cross += a * b;
            shifted += b * b;
        }
        score[lag] = cross / std::sqrt(energy * shifted + 1.0);
        best = score[lag] > best ? score[lag] : best;
    }
    if (best < 0.6) {
        return "??";
    }
    // The first peak near the best one: later peaks are whole multiples of the period.
    size_t lag = shortest;
    while (lag < longest && !(score[lag] >= 0.9 * best && score[lag] >= score[lag + 1])) {
        lag++;
    }
    static const char* names[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    double hz = static_cast<double>(render_rate) / static_cast<double>(lag);
    int note = static_cast<int>(std::lround(12.0 * std::log2(hz / 440.0) + 57.0));
    if (note < 0) {
        return "lo";
    }
    return std::string(names[note % 12]) + std::to_string(note / 12);
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_tune <file.sid> <song> <seconds> [out.wav]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::vector<unsigned char> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (image.size() < 0x7e) {
        std::fprintf(stderr, "render_tune: %s is too short for a PSID file\n", argv[1]);
        return 1;
    }
    for (int at = 0x12; at < 0x16; at++) {
        image[static_cast<size_t>(at)] = 0;
    }
    int song = std::atoi(argv[2]);
    int seconds = std::atoi(argv[3]);
    std::vector<short> mix;
    if (!render_song(image, song, seconds, 7, mix)) {
        return 1;
    }
    render_measure("mix", mix);
    for (int voice = 0; voice < 3; voice++) {
        std::vector<short> alone;
        if (!render_song(image, song, seconds, 1 << voice, alone)) {
            return 1;
        }
        char label[16];
        std::snprintf(label, sizeof label, "voice %d", voice + 1);
        render_measure(label, alone);
    }
    std::printf("rms per second:");
    for (int s = 0; s < seconds; s++) {
        double sum = 0.0;
        for (int i = 0; i < render_rate; i++) {
            double v = mix[static_cast<size_t>(s * render_rate + i)];
            sum += v * v;
        }
        std::printf(" %.0f", std::sqrt(sum / render_rate));
    }
    std::printf("\n");
    bool notes = false;
    for (int a = 4; a < argc; a++) {
        if (std::string(argv[a]) == "--notes") {
            notes = true;
        } else {
            render_write_wav(argv[a], mix);
        }
    }
    for (int voice = 0; notes && voice < 3; voice++) {
        std::vector<short> alone;
        render_song(image, song, seconds, 1 << voice, alone);
        std::printf("voice %d:", voice + 1);
        std::string last;
        for (size_t at = 0; at + 1764 < alone.size(); at += 882) {
            std::string heard = render_pitch(alone, at);
            if (heard != last) {
                std::printf(" %.2f:%s", static_cast<double>(at) / render_rate, heard.c_str());
                last = heard;
            }
        }
        std::printf("\n");
    }
    return 0;
}
