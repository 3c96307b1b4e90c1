#pragma once

#include <string>
#include <vector>

namespace bb {

// A sound in memory while it is being built: interleaved samples, full scale at 1.
struct Wave {
    static constexpr int RATE = 44100;

    int Channels = 1;
    std::vector<float> Samples;

    static Wave ReadRaw(const std::string& file, int channels);
    void WriteRaw(const std::string& file) const;

    double Seconds() const;

    // The number of samples, of all channels, in that much time.
    size_t SamplesIn(double seconds) const;

    void Add(const Wave& other);
    void MixDownToMono();

    // Takes away an offset from the centre, and eases off what lies below hearing, without a jump at either end: a
    // sound that repeats is filtered as it is heard, its end running on into its start.
    void Centre(bool repeats);

    // Cuts the inaudible end off and fades the first and last moments, so that the sound starts and ends without a
    // click.
    void TrimTail();

    // Cuts the sound to a length and lays what rings on after it over the start, as it is heard when repeated.
    void WrapTail(double seconds);

    // Cuts a continuous sound to a length and cross-fades what follows into the start.
    void CrossFadeTail(double seconds);

    float Peak() const;

    void Amplify(float gain);
};

} // namespace bb
