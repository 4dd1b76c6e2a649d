// What the code and the resources must agree on. The resource compiler reads this file too: macros only.
#pragma once

#define MARKAL_VERSION 0x80600L
#define MARKAL_OUT_FLAGS 0x6008454L

#define kPiPLResource 16000

#define kAboutDialog 777
#define kAboutWebButton 7774
#define kAboutPictureBitmap 1047

#define kBannerBitmap 779
#define kAboutButtonHotBitmap 780
#define kAboutButtonBitmap 781
#define kHelpButtonHotBitmap 782
#define kHelpButtonBitmap 783
