/*
 * Gives each reaction its raw name, its settings texts and its initial switch state. One
 * compile-time table serves toString, fromString and allReactions, while title, detail and
 * isOnByDefault are switches over the same enumeration. A new reaction therefore touches the
 * enumeration, its count, the table and both text switches. SettingsStore walks allReactions,
 * builds a stored key from toString and falls back on isOnByDefault where it finds no usable
 * stored value. Nothing here changes at run time, so the functions can be called in any order.
 */
#include "core/Reaction.h"

namespace kibblet {

namespace {

// Entry i has to be the case with value i, because name() indexes by that value: Reaction::mute is
// 10 and reads entry 10. Swapping two rows, or inserting a case in the middle of the enumeration
// alone, stops the build. A case appended at its end alone does compile, but then toString gives
// it an empty name and allReactions leaves it out. The names are also part of the stored keys,
// such as reaction.mute, so after a rename the choice saved under the old name is no longer read.
constexpr auto kNames = rawNames<Reaction>({
    {Reaction::typing, u"typing"},       {Reaction::idle, u"idle"},
    {Reaction::wakeUp, u"wakeUp"},       {Reaction::focusMode, u"focusMode"},
    {Reaction::diskFull, u"diskFull"},   {Reaction::hot, u"hot"},
    {Reaction::memory, u"memory"},       {Reaction::offline, u"offline"},
    {Reaction::music, u"music"},         {Reaction::headphones, u"headphones"},
    {Reaction::mute, u"mute"},           {Reaction::breaks, u"breaks"},
    {Reaction::water, u"water"},         {Reaction::trash, u"trash"},
    {Reaction::badges, u"badges"},       {Reaction::bounces, u"bounces"},
    {Reaction::drives, u"drives"},       {Reaction::hangs, u"hangs"},
    {Reaction::downloads, u"downloads"}, {Reaction::screenshot, u"screenshot"},
    {Reaction::battery, u"battery"},     {Reaction::lateNight, u"lateNight"},
    {Reaction::bedtime, u"bedtime"},     {Reaction::focusTimer, u"focusTimer"},
    {Reaction::meetings, u"meetings"},   {Reaction::feeding, u"feeding"},
    {Reaction::chase, u"chase"},         {Reaction::holidays, u"holidays"},
    {Reaction::lightMode, u"lightMode"}, {Reaction::butterflies, u"butterflies"},
    {Reaction::visitors, u"visitors"},
});

}  // namespace

// The return type fixes the length at kReactionCount, so a table with 30 or 32 entries fails to
// compile here. The reference points into the static table and stays valid while the program runs.
const std::array<Reaction, kReactionCount>& allReactions() { return kNames.cases(); }

// The string refers to the table's literals without copying their characters, which works because
// literals live as long as the program.
QString toString(Reaction reaction) { return kNames.name(reaction); }

template <>
std::optional<Reaction> fromString<Reaction>(QStringView name) {
  // Compares the entries one after another: "lateNight" matches at index 21, while "latenight"
  // passes all 31 and gives nothing.
  return kNames.find(name);
}

// The switch has no default label, so a compiler with switch warnings on can point out a case
// without a title. The return after it serves a value that is no case and gives an empty string.
QString title(Reaction reaction) {
  switch (reaction) {
    case Reaction::typing:
      return QStringLiteral("Type along on a little laptop while you type");
    case Reaction::idle:
      return QStringLiteral("Nap when you're away");
    case Reaction::wakeUp:
      return QStringLiteral("Stretch when you're back, and say good morning");
    case Reaction::focusMode:
      return QStringLiteral("Curl up quietly during a Focus");
    case Reaction::diskFull:
      return QStringLiteral("Sit on an overfull suitcase when the disk is nearly full");
    case Reaction::hot:
      return QStringLiteral("Pant and fan itself when the Mac runs hot");
    case Reaction::memory:
      return QStringLiteral("Juggle and sweat when memory runs low");
    case Reaction::offline:
      return QStringLiteral("Puzzle over an unplugged cable when the internet drops");
    case Reaction::music:
      return QStringLiteral("Dance when music plays");
    case Reaction::headphones:
      return QStringLiteral("Try on tiny headphones when you connect yours");
    case Reaction::mute:
      return QStringLiteral("Flinch when you mute");
    case Reaction::breaks:
      return QStringLiteral("Bring a leash after long stretches of work");
    case Reaction::water:
      return QStringLiteral("Remind me to drink water");
    case Reaction::trash:
      return QStringLiteral("Take out the trash when you empty it");
    case Reaction::badges:
      return QStringLiteral("Sniff new badges on Dock icons");
    case Reaction::bounces:
      return QStringLiteral("Hop at icons bouncing for attention");
    case Reaction::drives:
      return QStringLiteral("Sniff USB drives and SD cards you plug in, and wave them goodbye");
    case Reaction::hangs:
      return QStringLiteral("Chase the beachball when an app hangs");
    case Reaction::downloads:
      return QStringLiteral("Dig up new downloads and AirDrops");
    case Reaction::screenshot:
      return QStringLiteral("Pose for screenshots");
    case Reaction::battery:
      return QStringLiteral("Battery: low, plugged in and fully charged");
    case Reaction::lateNight:
      return QStringLiteral("Yawn late at night");
    case Reaction::bedtime:
      return QStringLiteral("Remind me at bedtime");
    case Reaction::focusTimer:
      return QStringLiteral("Celebrate finished focus sessions");
    case Reaction::meetings:
      return QStringLiteral("Remind me before meetings");
    case Reaction::feeding:
      return QStringLiteral("Eat files dropped on the pet");
    case Reaction::chase:
      return QStringLiteral("Chase the pointer near the Dock");
    case Reaction::holidays:
      return QStringLiteral("Dress up for the holidays");
    case Reaction::lightMode:
      return QStringLiteral("Put on sunglasses when you switch to Light mode");
    case Reaction::butterflies:
      return QStringLiteral("Chase butterflies");
    case Reaction::visitors:
      return QStringLiteral("Visitors on the Dock");
  }
  return {};
}

// Built like title(), with an empty string for a value that is no case. The limits and intervals
// in these sentences are plain words, not values taken from constants, so changing a limit in the
// code that detects something leaves its sentence as it was.
QString detail(Reaction reaction) {
  switch (reaction) {
    case Reaction::typing:
      return QStringLiteral("Only notices that a key was pressed, never which one.");
    case Reaction::idle:
      return QStringLiteral("After 5 minutes without keyboard or mouse input.");
    case Reaction::wakeUp:
      // The compiler joins adjacent literals without adding anything, so the space that ends a
      // piece is what keeps the words apart; here "the" and "first" would otherwise run together.
      return QStringLiteral(
          "After the Mac sleeps, the screen locks or you're away for 15 minutes, with a hello the "
          "first time each day. Reads only the clock.");
    case Reaction::focusMode:
      // The menu path contains a character outside ASCII, so the source has to be read as UTF-8
      // for it to appear correctly.
      return QStringLiteral(
          "No sounds, bubbles or reactions until it ends. Add Kibblet's filter to a Focus in "
          "System Settings › Focus, or give Kibblet Full Disk Access to read only which Focus is "
          "on.");
    case Reaction::diskFull:
      // As worded, either limit is enough: 50 GB free of 1000 GB is 5%, and 14 GB free of 128 GB
      // is about 11% but still under 15 GB.
      return QStringLiteral(
          "Under 10% or 15 GB free, checked every 10 minutes. Says so when it first happens.");
    case Reaction::hot:
      return QStringLiteral(
          "When macOS says the Mac is slowing down to cool off. No sensors are read.");
    case Reaction::memory:
      return QStringLiteral(
          "When macOS says it's short of memory, and now and then until it recovers. Reads only "
          "the memory pressure level.");
    case Reaction::offline:
      return QStringLiteral(
          "After 10 seconds without a connection, and cheers when it's back. Only checks whether "
          "there's a connection; nothing is sent.");
    case Reaction::music:
      return QStringLiteral(
          "Music and Spotify only. Notices only that they're playing, never what.");
    case Reaction::headphones:
      return QStringLiteral(
          "Bluetooth headphones or the headphone jack, and worn while dancing. Reads only the kind "
          "of sound output.");
    case Reaction::mute:
      return QStringLiteral(
          "When the sound is muted or turned all the way down. Reads only the volume setting.");
    case Reaction::breaks:
      // As worded, an unbroken stretch counts at 90, 120 and 150 minutes, which walkNudgeText()
      // would phrase as "1 hr 30 min", "2 hours" and "2 hr 30 min".
      return QStringLiteral(
          "After 90 minutes without a 5-minute break, then every 30 minutes, but not during a "
          "focus session. Only notices that you're using the keyboard or mouse.");
    case Reaction::water:
      return QStringLiteral(
          "Every couple of hours while you're at the Mac, the pet brings a water bowl and laps "
          "from it, a gentle reminder to drink. Not during a Focus or a focus session, or while "
          "you're away.");
    case Reaction::trash:
      return QStringLiteral(
          "Watches only whether the Dock's Trash icon is full, never what's in it.");
    case Reaction::badges:
      return QStringLiteral(
          "Trots over when an app's icon gets a new badge, such as unread mail. Reads only the "
          "badge, never what it's for.");
    case Reaction::bounces:
      // The 2-minute interval is written out again in the texts for hangs and chase, so each of
      // the three has to be edited by itself.
      return QStringLiteral(
          "Trots over when an app's icon bounces, such as Xcode after a build, and hops until you "
          "switch to it. At most every 2 minutes. Reads only that the app wants attention.");
    case Reaction::drives:
      return QStringLiteral(
          "Trots over to Finder, where the drive shows up, and sniffs it. Reads only what kind of "
          "drive it is, never its name or what's on it.");
    case Reaction::hangs:
      return QStringLiteral(
          "When an app stops responding and shows the spinning beachball, at most every 2 minutes. "
          "Reads only whether each app is responding.");
    case Reaction::downloads:
      return QStringLiteral(
          "At most once a minute. macOS asks first for access to your Downloads folder. Notices "
          "only that something new arrived, never opening it.");
    case Reaction::screenshot:
      return QStringLiteral(
          "Poses while you take a screenshot, with a soft flash. Never sees the screenshot.");
    case Reaction::battery:
      // One switch covers three situations, so the text has to explain them together. By its
      // wording 19% counts as low and 20% does not.
      return QStringLiteral(
          "Under 20% and not charging: walks slowly. A fast walk and a hop when plugged in, and a "
          "backflip when charged to 100% or your charge limit.");
    case Reaction::lateNight:
      return QStringLiteral("After 11 pm, with a gentle nudge to take a break.");
    case Reaction::bedtime:
      return QStringLiteral(
          "Once a day at the time you choose, the pet brings a little pillow, yawns and lies its "
          "head down, a nudge to wrap up for the night. Only while you're at the Mac, and not "
          "during a Focus or a focus session. Reads only the clock.");
    case Reaction::focusTimer:
      return QStringLiteral(
          "Naps quietly at the end of the Dock while the timer runs, with no sounds, bubbles or "
          "reactions, and cheers when it ends.");
    case Reaction::meetings:
      // By these numbers one event brings about ten reminders, 300 seconds divided by 30.
      return QStringLiteral(
          "Every 30 seconds in the 5 minutes before an event. Reads only titles and start times, "
          "on this Mac.");
    case Reaction::feeding:
      return QStringLiteral("Files are never opened, moved or read.");
    case Reaction::chase:
      return QStringLiteral(
          "Stalks the pointer when it dawdles just above the Dock for a few seconds, then pounces, "
          "quietly. At most every 2 minutes. Reads only where the pointer is.");
    case Reaction::holidays:
      // These spans are wider than the days greeting() knows: the Santa hat is described for 1 to
      // 26 December, but "Merry Christmas!" is returned on the 25th alone.
      return QStringLiteral(
          "Hearts on Valentine's Day, bunny ears at Easter, a witch's hat and bats in Halloween "
          "week, a diya and sparkles at Diwali, a pilgrim's hat at Thanksgiving, a Santa hat from "
          "1 to 26 December, and fireworks for the New Year. On its own birthday, a year to the "
          "day since you first ran Kibblet, a party hat, a cake and confetti. Reads only the "
          "date.");
    case Reaction::lightMode:
      return QStringLiteral(
          "Squints at the glare for a few seconds, by hand or as Auto switches it in the morning. "
          "Reads only whether the Mac is in Light or Dark mode.");
    case Reaction::butterflies:
      return QStringLiteral(
          "Now and then a butterfly flutters along the Dock, and the pet watches it, follows it "
          "and hops at it until it flies away. At most every 10 minutes.");
    case Reaction::visitors:
      return QStringLiteral(
          "Now and then a little bird lands on the Dock and the pet tiptoes up to it before it "
          "flies off, or a cat strolls across and the pet hides behind an icon. At most every 15 "
          "minutes.");
  }
  return {};
}

// SettingsStore uses this answer twice, to register the default and as the fallback while loading.
// Changing it for a reaction therefore also changes the switch for users who have no stored
// choice, while a stored true or false still wins. With nothing stored, music starts on and
// bedtime starts off.
bool isOnByDefault(Reaction reaction) {
  switch (reaction) {
    case Reaction::focusMode:
    case Reaction::downloads:
    case Reaction::bedtime:
    case Reaction::meetings:
      return false;
    // A new reaction lands here and starts switched on unless it is listed above. Unlike the text
    // switches, this one gives the compiler no missing case to warn about.
    default:
      return true;
  }
}

}  // namespace kibblet
