#pragma once
// The kind of a removable volume the pets notice: a USB or other external drive, or an SD card
// (or a card reader).

namespace kibblet {

enum class DriveKind { drive, sdCard };

}  // namespace kibblet
