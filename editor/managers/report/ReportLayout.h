/*
 * Holds only compile-time constants for placing and styling a printed report: box sizes, offsets,
 * title colour parts and font values, none computed from another, so a change to one must be
 * carried by hand to those that go with it.
 */
#pragma once

// The fixed geometry of a printed report, in device pixels of a 96 dpi page.
namespace ReportLayout
{
inline constexpr int kContentWidth = 718;
inline constexpr int kLeftEdge = 10;
// The header ends at 10 + 77 = 87, which leaves 13 pixels above the table.
inline constexpr int kFirstTableTop = 100;
inline constexpr int kNewPageTop = 10;
inline constexpr int kHeaderWidth = 718;
inline constexpr int kHeaderHeight = 77;
inline constexpr int kHeaderTop = 10;
inline constexpr int kFooterWidth = 718;
inline constexpr int kFooterHeight = 59;
inline constexpr int kFooterGap = 25;
inline constexpr int kTitleBarHeight = 25;
inline constexpr int kTitleTextX = 5;
inline constexpr int kTitleTextY = 15;
inline constexpr int kTitleRed = 0;
inline constexpr int kTitleGreen = 65;
inline constexpr int kTitleBlue = 120;
inline constexpr int kTableHeightStart = 30;
inline constexpr int kFirstColumnWidth = 160;
inline constexpr int kLineUnit = 25;
inline constexpr int kWrapReserve = 10;
inline constexpr int kBodyPointSize = 8;
inline constexpr int kTitlePointSize = 10;
inline constexpr int kNormalWeight = 50;
inline constexpr int kBoldWeight = 75;
inline constexpr int kResolution = 96;
} // namespace ReportLayout
