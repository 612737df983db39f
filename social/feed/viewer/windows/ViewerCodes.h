// The viewer's dispatcher codes and timer intervals.
#pragma once

namespace zr::social::feed::viewer {

inline constexpr int kCodeDetails = 4;
inline constexpr int kCodeGallery = 7;
inline constexpr int kCodeAds = 9;
inline constexpr int kResultSuccess = 100001;
inline constexpr int kCodeFailure = 100011;
inline constexpr int kResultFailure = 100010;

// The large picture's thumbnail size.
inline constexpr int kLargeThumbnail = 4;

inline constexpr int kFirstAdsDelay = 2000;
inline constexpr int kNextAdsDelay = 12000;
inline constexpr int kAdsRotateInterval = 2000;
inline constexpr int kGalleryBlinkInterval = 250;

}  // namespace zr::social::feed::viewer
