// SPDX-License-Identifier: GPL-3.0-or-later
#include "creative/ChalkTables.h"

namespace creative {

using namespace platform;

WidthChoice widthChoice(ChalkWidth width) {
    switch (width) {
    case ChalkWidth::small:
        return {4, colors::white, colors::cyan, colors::cyan};
    case ChalkWidth::medium:
        return {8, colors::cyan, colors::white, colors::cyan};
    case ChalkWidth::large:
        return {15, colors::cyan, colors::cyan, colors::white};
    }
    // Reached only for a value outside the three enumerators, and then falls back to the medium
    // width.
    return {8, colors::cyan, colors::white, colors::cyan};
}

BackgroundChoice backgroundChoice(Background background) {
    switch (background) {
    case Background::black:
        // Each choice pairs a board with its chalk text and pointer file; where backText is empty,
        // as for light blue, callers must use back instead.
        return {"&H000000", colors::black, "&HFFFFFF", "teddy2.cur"};
    case Background::white:
        return {"&HFFFFFF", colors::white, "&H000000", "teddy.cur"};
    case Background::lightBlue:
        return {{}, rgb(90, 192, 255), "&H000000", "teddy.cur"};
    }
    // Like the width fallback, this repeats the black board's choice.
    return {"&H000000", colors::black, "&HFFFFFF", "teddy2.cur"};
}

TeddyItems teddyItemsFor(OleColor background) {
    TeddyItems items;
    // The light teddy shows on the dark board and the dark teddy on the white one.
    if (background == *fromHexText("&H000000")) {
        items.darkEnabled = false;
        items.lightEnabled = true;
    }
    // Any other background, such as light blue, leaves both items nullopt, so the menu keeps its
    // states.
    if (background == *fromHexText("&HFFFFFF")) {
        items.lightEnabled = false;
        items.darkEnabled = true;
    }
    return items;
}

} // namespace creative
