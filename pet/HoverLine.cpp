/*
 * Chooses the hover text in two stages. hoverLine first asks stateLine, which has a fixed text for
 * each state with an activity of its own and returns null for idle, walk and sit. Null sends the
 * choice on to idleLine, which goes through the signals, the need and the name in order of
 * priority. Nothing is stored between calls, so equal arguments give equal text.
 */
#include "pet/HoverLine.h"

namespace kibblet {

namespace {

// These five texts are used by both idleLine and stateLine, so a condition reads the same whether
// it shows as a signal or as a state. Changing one changes both places.
const char16_t* const kHot = u"Phew! Your Mac is running hot.";
const char16_t* const kOffline = u"Huh? The internet's down.";
const char16_t* const kDiskFull = u"Your disk is almost full!";
const char16_t* const kLowBattery = u"Battery's low. Plug me in?";
const char16_t* const kLateNight = u"It's late. Time for a break?";

// Idling, walking or sitting: the computer comes first, then the pet's needs, then itself.
QString idleLine(PetState state, const PetSignals& s, const std::optional<QString>& name,
                 const std::optional<QString>& needLine) {
  // The order of these tests is the priority, and the first match wins: a pet that is both offline
  // and low on battery speaks of the internet. Moving a line changes what the user hears when
  // several signals hold at once.
  if (s.isFocusing) return QStringLiteral("Shh, we're focusing.");
  if (s.isHot) return QString::fromUtf16(kHot);
  if (s.isMemoryTight) return QStringLiteral("Your Mac is short on memory.");
  if (s.isOffline) return QString::fromUtf16(kOffline);
  if (s.isDiskFull) return QString::fromUtf16(kDiskFull);
  if (s.isLowBattery) return QString::fromUtf16(kLowBattery);
  if (s.isLateNight) return QString::fromUtf16(kLateNight);
  // The need arrives without final punctuation, so it is added here: "Could use a snack" becomes
  // "Could use a snack!". Being tested before the state, a need also replaces the sitting and
  // walking lines.
  if (needLine) return *needLine + u'!';
  if (state == PetState::sit) return QStringLiteral("Just chilling.");
  if (state == PetState::walk) return QStringLiteral("Just stretching my legs.");
  if (!name) return QStringLiteral("Hi there!");
  return QStringLiteral("Hi, I'm ") + *name + u'!';
}

// The line of every other state, from the state and at most two signals.
const char16_t* stateLine(PetState state, const PetSignals& s) {
  using enum PetState;
  // There is no default case, which lets a compiler warn about a state added to the enum but not
  // given a line here.
  switch (state) {
    case idle:
    case walk:
    case sit:
      // Null is the signal to hoverLine that idleLine must choose; a text here would hide the
      // computer's warnings and the pet's needs.
      return nullptr;
    case tiredWalk:
      return kLowBattery;
    case jump:
      return u"Wheee!";
    case drum:
      // Both signals are required: caps lock without typing still gives the ordinary line.
      return s.isTyping && s.isCapsLockOn ? u"WHY ARE WE SHOUTING?" : u"Typing along with you!";
    case sleep:
      return s.isFocusing ? u"Zzz\u2026 wake me when we're done."
                          : u"Zzz\u2026 wake me when you're back.";
    case sleepy:
      return s.isLateNight ? kLateNight : u"So sleepy\u2026";
    case celebrate:
      return u"Woohoo!";
    case stuffed:
      return kDiskFull;
    case eat:
      return u"Yum!";
    case takeOutTrash:
      return u"Taking out the trash!";
    case shakeOff:
      return u"All clean!";
    case pose:
      return u"Say cheese!";
    case run:
      return u"Can't catch me!";
    case fastWalk:
      return u"Charging! Thanks!";
    case backflip:
      return u"Fully charged!";
    case hot:
      return kHot;
    case offline:
      return kOffline;
    case dance:
      return u"Love this song!";
    case headphones:
      return u"Ooh, headphones!";
    case leash:
      return u"Walk? Pleeease?";
    case trotToBadge:
      return u"Ooh, something new!";
    case sniff:
      return u"Sniff sniff\u2026 you've got something new!";
    case trotToBounce:
      return u"Someone's calling you!";
    case hopAtBounce:
      return u"Hey! Over here!";
    case stalk:
      return u"I see you\u2026";
    case pounce:
      return u"Gotcha!";
    case dig:
      return u"Something's buried here\u2026";
    case unearth:
      return u"Look what I dug up!";
    case curledUp:
      return u"Shh\u2026 you're in a Focus.";
    case flinch:
      return u"Shh\u2026 all quiet.";
    case juggle:
      return u"Too many things at once!";
    case tiltAtBall:
      return u"Huh? What's that spinning?";
    case chaseBall:
      return u"I'll get it!";
    case stretch:
      return u"Mmm, a good stretch!";
    case watchBall:
      return u"Ball!";
    case fetchBall:
      return u"I'll get it!";
    case pickUpBall:
      return u"Got it!";
    case bringBall:
      return u"Bringing it back!";
    case dropBall:
      return u"Again? Again!";
    case tug:
      return u"Grrr\u2026 mine!";
    case leanIn:
      return u"Ooh, more please!";
    case bellyRub:
      return u"Ahh, right there!";
    case wave:
      return u"Bye-bye!";
    case catchTreat:
      return u"Treat!";
    case chew:
      return u"Mmm, crunchy!";
    case bath:
      return u"Rub-a-dub-dub!";
    case watchButterfly:
      return u"Ooh, a butterfly!";
    case chaseButterfly:
      return u"Come back, little butterfly!";
    case chaseTail:
      return u"Watch me chase my tail!";
    case playDead:
      return u"Bang! \u2026I'm dead.";
    case highFive:
      return u"High five!";
    case drinkWater:
      return u"Time for a sip of water?";
    case bedtime:
      return u"It's bedtime \u2014 time to wrap up?";
    case tiptoe:
      return u"Shh\u2026 a little bird!";
    case hide:
      return u"Eek, a cat! I'm not here\u2026";
    case dragged:
      return u"Whoa! Put me down!";
    case fall:
      return u"Wheee!";
  }
  // Reached only by a value outside the enumerators, which is then treated like an idle pet.
  return nullptr;
}

}  // namespace

QString hoverLine(PetState state, const PetSignals& petSignals, const std::optional<QString>& name,
                  const std::optional<QString>& needLine) {
  // The pointer refers to a string literal, which lives as long as the program, and fromUtf16
  // reads it up to its terminating zero.
  if (const char16_t* line = stateLine(state, petSignals)) return QString::fromUtf16(line);
  return idleLine(state, petSignals, name, needLine);
}

}  // namespace kibblet
