// list_10000_vs_100: what a painted frame costs while a list of the game's rows is flung up and down, with ten
// thousand entries over one with a hundred. It runs in an engine of its own, with nothing else on the screen.
#pragma once

namespace velvaro::bench {

double MeasureListScaling();

}  // namespace velvaro::bench
