// The save layout's read-back column as data, for the editors' round trips.
#include "apps/record/AccessPointSlots.h"

#include <array>

namespace zr::apps {
namespace {

// Holds the inquiry layout's slot pairs as constant data, save slot first and reply slot second,
// and makes the blank save list. The pairs ascend by save slot, but the distance to the reply slot
// varies, as {44, 49} and {48, 40} show, so it cannot be computed. Save slots without a pair, such
// as 10, are left out.
constexpr std::array<TReadBack, 86> kInquiryReadBack{{
    {2, 1},     {3, 2},     {4, 11},    {5, 3},     {6, 9},     {7, 4},     {8, 7},     {9, 8},
    {11, 6},    {12, 14},   {14, 15},   {22, 22},   {23, 5},    {24, 27},   {25, 28},   {26, 29},
    {27, 30},   {28, 31},   {29, 32},   {30, 33},   {31, 34},   {32, 35},   {35, 56},   {36, 41},
    {37, 42},   {38, 43},   {39, 44},   {41, 46},   {42, 47},   {43, 48},   {44, 49},   {45, 50},
    {46, 51},   {47, 52},   {48, 40},   {49, 57},   {50, 58},   {51, 59},   {52, 60},   {53, 61},
    {55, 63},   {56, 64},   {57, 65},   {58, 66},   {59, 67},   {60, 68},   {62, 70},   {63, 71},
    {64, 72},   {65, 73},   {66, 75},   {67, 76},   {68, 77},   {69, 78},   {70, 79},   {71, 80},
    {72, 81},   {73, 82},   {74, 83},   {75, 84},   {76, 85},   {77, 86},   {78, 87},   {79, 88},
    {80, 89},   {81, 90},   {82, 91},   {83, 92},   {84, 93},   {85, 94},   {86, 95},   {88, 97},
    {90, 99},   {98, 107},  {99, 108},  {100, 109}, {101, 110}, {102, 111}, {103, 112}, {104, 113},
    {106, 116}, {107, 115}, {108, 117}, {109, 118}, {112, 120}, {113, 121},
}};

}  // namespace

// The span views static data, so it stays valid and copies nothing.
std::span<const TReadBack> InquiryReadBack() {
  return kInquiryReadBack;
}

// Every slot exists from the start, so callers can write by index.
QStringList NewAccessPointSlots() {
  return QStringList(TAccessPointSlots::kCount, QString());
}

}  // namespace zr::apps
