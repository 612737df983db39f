// Resampling the library's samples to the file's rate.
#include <algorithm>

#include "platform/speech/Speech.h"

namespace zr::speech {

// Resamples by linear interpolation: each output index is mapped back to a fractional input
// position and the two neighbouring samples are blended. The samples {0, 100} from 22050 to 44100
// give positions 0, 0.5, 1 and 1.5, hence {0, 50, 100, 100}; past the last sample the right
// neighbour is the last sample itself. Empty input, equal rates or a rate of zero or below return
// the samples unchanged.
std::vector<short> Resample(const std::vector<short>& Samples, int FromRate, int ToRate) {
  if (Samples.empty() || FromRate <= 0 || ToRate <= 0 || FromRate == ToRate) return Samples;
  const std::size_t count = std::size_t(double(Samples.size()) * ToRate / FromRate);
  std::vector<short> out(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double at = double(i) * FromRate / ToRate;
    const std::size_t left = std::size_t(at);
    const std::size_t right = std::min(left + 1, Samples.size() - 1);
    const double part = at - double(left);
    out[i] = short(Samples[left] + (Samples[right] - Samples[left]) * part);
  }
  return out;
}

}  // namespace zr::speech
