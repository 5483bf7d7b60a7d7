#pragma once

namespace eng {

// What a distance beyond either end of a path means. The numbers are kept in scene data.
//   Loop: the distance wraps round (just past the end is just past the start);
//   Reverse: the path is run back and forth (just past the end is just before it);
//   Stop: the distance is held at the nearer end.
enum class EndOfPath { Loop = 0, Reverse = 1, Stop = 2 };

}  // namespace eng
