/*
 * Builds short dog sounds by mixing voices, noise bursts and thuds into a Sound of fixed length,
 * then finishing it to a common peak. The helpers at the top return preset events, and the recipes
 * add them as they are or first replace some of their curves. Starts and lengths are in seconds,
 * while curve positions run from 0 to 1 over the event's own length. An event has to end within
 * its sound, because mixing throws otherwise. Seeds are fixed, so a recipe gives the same samples
 * on each call. The table at the end ties names to the recipes.
 */
#include "Recipes.h"

namespace soundgen {
namespace {

// finish() scales the largest sample to this value, so the gains inside a recipe only set its
// events against one another.
constexpr double kPeak = 0.944;  // -0.5 dBFS

// A bark: an abrupt, bright, slightly rough burst whose pitch arches up and falls away.
Voice bark(double start, double pitch, double length, uint64_t seed) {
  // For a pitch of 600 the curve starts at 432 Hz, reaches 600 after 18% of the length and falls
  // to 372.
  Voice v;
  v.start = start;
  v.length = length;
  v.pitch = {{0.0, 0.72 * pitch}, {0.18, pitch}, {0.5, 0.93 * pitch}, {1.0, 0.62 * pitch}};
  v.loudness = {{0.0, 0.0}, {0.04, 1.0}, {0.3, 0.85}, {0.7, 0.35}, {1.0, 0.0}};
  // Harmonic k is weighted by k to the power of minus tilt, so a rising tilt dulls the tail. The
  // tenth harmonic has a tenth of the first one's weight at tilt 1.0 and about a fiftieth at 1.7.
  v.tilt = {{0.0, 0.9}, {0.35, 1.05}, {1.0, 1.7}};
  v.breath = {{0.0, 0.8}, {0.15, 0.3}, {1.0, 0.5}};
  v.mouth = {{0.0, 0.8}, {0.2, 1.12}, {0.7, 1.0}, {1.0, 0.82}};
  v.jitter = 0.045;
  v.jitterRate = 60.0;
  v.directMix = 0.08;
  // Half the pitch means one dip in loudness for every two cycles: at 600 Hz the dips come 300
  // times a second.
  v.roughRate = 0.5 * pitch;  // a touch of period doubling gives the bark its edge
  v.roughDepth = 0.3;
  v.seed = seed;
  return v;
}

// A yip: a small dog's short, high, clean cry.
Voice yip(double start, double pitch, double length, uint64_t seed) {
  // Compared with bark(), the higher tilt, weaker breath and a third of the jitter make it
  // cleaner, and no roughness is set.
  Voice v;
  v.start = start;
  v.length = length;
  v.pitch = {{0.0, 0.78 * pitch}, {0.22, pitch}, {0.6, 0.95 * pitch}, {1.0, 0.72 * pitch}};
  v.loudness = {{0.0, 0.0}, {0.06, 1.0}, {0.4, 0.8}, {1.0, 0.0}};
  v.tilt = {{0.0, 1.2}, {0.3, 1.35}, {1.0, 2.0}};
  v.breath = {{0.0, 0.35}, {0.2, 0.08}, {1.0, 0.2}};
  v.mouth = {{0.0, 0.9}, {0.25, 1.22}, {1.0, 0.95}};
  v.jitter = 0.015;
  v.seed = seed;
  return v;
}

// A whine through the nose: nearly a pure tone, wavering.
Voice whine(double start, double length, Curve pitch, uint64_t seed) {
  // At a tilt of 2.4 the second harmonic has only about a fifth of the first one's weight, which
  // is what brings it close to a pure tone. The formants here replace the voice's own, so a caller
  // wanting an open mouth must set them again.
  Voice v;
  v.start = start;
  v.length = length;
  v.pitch = pitch;
  v.loudness = {{0.0, 0.0}, {0.12, 0.85}, {0.5, 1.0}, {0.85, 0.6}, {1.0, 0.0}};
  v.tilt = 2.4;
  v.breath = 0.06;
  v.formants = {{1300, 260, 1.0}, {2600, 420, 0.35}, {4000, 600, 0.1}};
  v.jitter = 0.008;
  v.vibratoRate = 5.5;
  // The depth is a fraction of the pitch: 0.015 on 1000 Hz swings it by 15 Hz either way.
  v.vibratoDepth = 0.015;
  v.directMix = 0.3;
  v.seed = seed;
  return v;
}

// A quick nasal in-breath.
Noise sniffBurst(double start, double length, uint64_t seed) {
  Noise z;
  z.start = start;
  z.length = length;
  z.loudness = {{0.0, 0.0}, {0.3, 1.0}, {0.75, 0.5}, {1.0, 0.0}};
  // The band climbs during the burst, while the snorts in the recipes let theirs fall; this sets
  // breathing in apart from breathing out.
  z.centre = {{0.0, 3400.0}, {1.0, 5200.0}};
  z.q = 1.1;
  z.seed = seed;
  return z;
}

// A breathed (voiceless) "hah" through the open mouth, for panting and sighs.
Voice whisper(double start, double length, double mouth, uint64_t seed) {
  Voice v;
  v.start = start;
  v.length = length;
  // The pitch is hardly heard as a tone, but it still pulses the breath noise, which at 5.0 far
  // outweighs the harmonics.
  v.pitch = 300.0;
  v.tilt = 2.2;
  v.breath = 5.0;
  v.loudness = {{0.0, 0.0}, {0.25, 1.0}, {0.6, 0.7}, {1.0, 0.0}};
  v.mouth = mouth;
  v.directMix = 0.03;
  v.seed = seed;
  return v;
}

// A low, closed-mouth hum or grunt.
Voice hum(double start, double length, Curve pitch, uint64_t seed) {
  Voice v;
  v.start = start;
  v.length = length;
  v.pitch = pitch;
  // Callers may still move these formants with a mouth curve, as plugIn() does to open the mouth.
  v.formants = closedMouth();
  v.tilt = 1.7;
  v.breath = 0.25;
  v.loudness = {{0.0, 0.0}, {0.15, 1.0}, {0.7, 0.7}, {1.0, 0.0}};
  v.jitter = 0.02;
  v.directMix = 0.1;
  v.seed = seed;
  return v;
}

// A yip with a soft breath under its tail. The replaced curve makes the 1400 passed to yip()
// irrelevant, as that argument shapes nothing but the pitch.
Sound poke() {
  Sound s(0.34);
  Voice v = yip(0.01, 1400.0, 0.15, 11);
  v.pitch = {{0.0, 1050.0}, {0.2, 1500.0}, {0.55, 1380.0}, {1.0, 950.0}};
  s.add(v);
  s.add(whisper(0.15, 0.16, 1.0, 12), 0.12);
  s.finish(kPeak);
  return s;
}

// One snore: the in-breath fills the first 0.72 s, and after a short pause the out-breath runs
// from 0.8 to 1.4 s.
Sound nap() {
  Sound s(1.42);
  // In-breath: a soft palate fluttering in a low, nasal rumble.
  Noise in;
  in.start = 0.0;
  in.length = 0.72;
  in.loudness = {{0.0, 0.0}, {0.35, 0.8}, {0.75, 1.0}, {1.0, 0.0}};
  in.centre = {{0.0, 420.0}, {1.0, 560.0}};
  in.q = 1.4;
  in.colour = NoiseColour::pink;
  in.flutterRate = 28.0;
  in.flutterDepth = 0.85;
  in.seed = 21;
  s.add(in);
  // The hum's roughness has the same nominal rate as the noise's flutter, 28 a second, so the two
  // blend into one rumble. Its 48 to 56 Hz fundamental lies below the 70 Hz high-pass in finish(),
  // so it is heard mainly through its overtones.
  Voice body = hum(0.05, 0.66, {{0.0, 48.0}, {1.0, 56.0}}, 22);
  body.breath = 0.9;
  body.tilt = 1.4;
  body.roughRate = 28.0;
  body.roughDepth = 0.8;
  body.loudness = {{0.0, 0.0}, {0.4, 0.7}, {0.8, 1.0}, {1.0, 0.0}};
  s.add(body, 0.5);
  // Out-breath: a long soft sigh with the faintest whistle of the nose.
  Noise out;
  out.start = 0.8;
  out.length = 0.6;
  out.loudness = {{0.0, 0.0}, {0.2, 0.55}, {1.0, 0.0}};
  out.centre = {{0.0, 900.0}, {1.0, 650.0}};
  out.q = 0.8;
  out.colour = NoiseColour::pink;
  out.seed = 23;
  s.add(out);
  Voice whistle = whine(0.85, 0.4, {{0.0, 1750.0}, {1.0, 1600.0}}, 24);
  whistle.vibratoDepth = 0.004;
  s.add(whistle, 0.025);
  // Filters the whole mix, so it must follow the last add() and come before finish(), which then
  // restores the level.
  s.lowPass(2500.0);
  s.finish(kPeak, 0.04, 0.12);
  return s;
}

// One long voice whose mouth curve opens the formants to 1.35 times their frequency and closes
// them again. It ends at 1.14 s, just after the closing hum begins at 1.12, so no gap is heard
// between them.
Sound yawn() {
  Sound s(1.44);
  Voice v;
  v.start = 0.02;
  v.length = 1.12;
  v.pitch = {{0.0, 520.0}, {0.15, 880.0}, {0.35, 1150.0},
             {0.6, 960.0}, {0.85, 620.0}, {1.0, 470.0}};
  v.loudness = {{0.0, 0.0}, {0.1, 0.55}, {0.35, 1.0}, {0.75, 0.7}, {1.0, 0.0}};
  v.tilt = {{0.0, 2.2}, {0.35, 1.5}, {1.0, 2.4}};
  v.breath = {{0.0, 0.5}, {0.3, 0.25}, {1.0, 0.7}};
  v.mouth = {{0.0, 0.7}, {0.3, 1.35}, {0.7, 1.2}, {1.0, 0.65}};
  v.vibratoRate = 4.5;
  v.vibratoDepth = 0.012;
  v.seed = 31;
  s.add(v);
  // The mouth snaps shut with a little "mm".
  s.add(hum(1.12, 0.24, {{0.0, 430.0}, {1.0, 340.0}}, 32), 0.35);
  s.add(whisper(1.1, 0.3, 0.7, 33), 0.08);
  s.finish(kPeak, 0.02, 0.06);
  return s;
}

// Three barks 0.24 s apart, rising from 620 to 800 Hz, lead up to a final yip.
Sound celebrate() {
  Sound s(1.06);
  s.add(bark(0.01, 620.0, 0.15, 41), 0.85);
  s.add(bark(0.25, 700.0, 0.15, 42), 0.9);
  s.add(bark(0.49, 800.0, 0.16, 43));
  Voice y = yip(0.76, 1250.0, 0.2, 44);
  y.pitch = {{0.0, 950.0}, {0.3, 1300.0}, {0.7, 1350.0}, {1.0, 1050.0}};
  s.add(y);
  // The last argument is the drive, which lifts quieter parts towards the loudest. At 1.6 a sample
  // at half the peak comes out at about 0.72 of it, from tanh(0.8) / tanh(1.6).
  s.finish(kPeak, 0.008, 0.03, 1.6);
  return s;
}

// A short bark, then a long one that climbs instead of falling away.
Sound charged() {
  Sound s(0.84);
  s.add(bark(0.01, 560.0, 0.13, 51), 0.8);
  Voice up = bark(0.25, 900.0, 0.42, 52);
  // Only the pitch curve changes here. The roughness rate stays at 450, half of the 900 passed in,
  // and its depth is lowered below for a cleaner tone.
  up.pitch = {{0.0, 620.0}, {0.3, 980.0}, {0.7, 1060.0}, {1.0, 820.0}};
  up.loudness = {{0.0, 0.0}, {0.05, 1.0}, {0.6, 0.8}, {1.0, 0.0}};
  up.tilt = {{0.0, 1.0}, {0.5, 1.3}, {1.0, 2.0}};
  up.mouth = {{0.0, 0.85}, {0.3, 1.25}, {1.0, 0.9}};
  up.roughDepth = 0.12;
  s.add(up);
  s.finish(kPeak, 0.008, 0.03, 1.6);
  return s;
}

// Two sniffs, then a hum that rises like a question.
Sound plugIn() {
  Sound s(0.66);
  s.add(sniffBurst(0.01, 0.07, 61), 0.5);
  s.add(sniffBurst(0.13, 0.07, 62), 0.6);
  Voice v = hum(0.3, 0.26, {{0.0, 380.0}, {0.55, 450.0}, {1.0, 720.0}}, 63);
  // Opens the closed mouth as the hum rises: the first formant moves from 420 to 672 Hz.
  v.mouth = {{0.0, 1.0}, {1.0, 1.6}};
  v.tilt = {{0.0, 1.6}, {1.0, 1.9}};
  v.loudness = {{0.0, 0.0}, {0.1, 0.9}, {0.7, 1.0}, {1.0, 0.0}};
  s.add(v);
  s.finish(kPeak);
  return s;
}

// A sinking whine that passes into a sigh. The sigh starts at 0.92 s, while the whine is fading
// out until 1.01, and ends at 1.40 of the 1.42 s.
Sound lowBattery() {
  Sound s(1.42);
  Voice v = whine(0.01, 1.0, {{0.0, 950.0}, {0.2, 1000.0}, {0.6, 760.0}, {1.0, 470.0}}, 71);
  v.loudness = {{0.0, 0.0}, {0.1, 0.8}, {0.3, 1.0}, {0.8, 0.45}, {1.0, 0.0}};
  v.vibratoRate = 4.0;
  v.vibratoDepth = 0.025;
  s.add(v);
  Noise sigh;
  sigh.start = 0.92;
  sigh.length = 0.48;
  sigh.loudness = {{0.0, 0.0}, {0.25, 1.0}, {1.0, 0.0}};
  sigh.centre = {{0.0, 900.0}, {1.0, 600.0}};
  sigh.q = 0.7;
  sigh.colour = NoiseColour::pink;
  sigh.seed = 72;
  s.add(sigh, 0.12);
  s.finish(kPeak, 0.01, 0.1);
  return s;
}

// The burp is over at 0.32 s and the sigh begins at 0.42. The hum lies wholly inside the sigh, at
// a lower gain, so it only colours it.
Sound stuffed() {
  Sound s(1.12);
  // A small burp...
  Voice burp;
  burp.start = 0.02;
  burp.length = 0.3;
  burp.pitch = {{0.0, 135.0}, {0.3, 118.0}, {1.0, 92.0}};
  burp.loudness = {{0.0, 0.0}, {0.05, 1.0}, {0.5, 0.8}, {1.0, 0.0}};
  burp.tilt = 1.0;
  burp.breath = 0.3;
  // About 34 loudness dips a second, deep ones, break the low tone into a gurgle, and the strong
  // jitter keeps it uneven.
  burp.roughRate = 34.0;
  burp.roughDepth = 0.8;
  burp.formants = {{620, 150, 1.0}, {1100, 200, 0.7}, {2400, 350, 0.3}};
  burp.mouth = {{0.0, 0.8}, {0.3, 1.0}, {1.0, 0.8}};
  burp.jitter = 0.08;
  burp.seed = 81;
  s.add(burp);
  // ...then a contented sigh with a hum in it.
  Noise sigh;
  sigh.start = 0.42;
  sigh.length = 0.66;
  sigh.loudness = {{0.0, 0.0}, {0.25, 1.0}, {1.0, 0.0}};
  sigh.centre = {{0.0, 1300.0}, {1.0, 600.0}};
  sigh.q = 0.7;
  sigh.colour = NoiseColour::pink;
  sigh.seed = 82;
  s.add(sigh, 0.35);
  s.add(hum(0.45, 0.55, {{0.0, 300.0}, {1.0, 235.0}}, 83), 0.25);
  s.finish(kPeak, 0.01, 0.1);
  return s;
}

// Four chews, each a crunch, a low thud of the jaw and a softer smack 0.11 s later, followed by a
// hum.
Sound munch() {
  Sound s(1.2);
  // Varies the chews. The draws depend on their order, so adding or moving one changes all chews
  // after it.
  Rng rng(91);
  const double chews[] = {0.02, 0.3, 0.58, 0.86};
  for (int i = 0; i < 4; ++i) {
    const double t = chews[i];
    Noise crunch;
    crunch.start = t;
    crunch.length = 0.13 + 0.03 * rng.uniform();
    crunch.loudness = {{0.0, 0.0}, {0.05, 1.0}, {0.4, 0.5}, {1.0, 0.0}};
    crunch.centre = 2200.0 + 1600.0 * rng.uniform();
    crunch.q = 1.3;
    crunch.colour = NoiseColour::crackle;
    // The density is clicks per second, so a crunch of 0.13 s holds about 117 of them.
    crunch.density = 900.0;
    crunch.seed = 92 + i;
    s.add(crunch, 0.9 + 0.2 * rng.uniform());
    // A thud lasts seven times its decay, here 0.175 s. The last one ends at about 1.04 s, inside
    // the 1.2 s.
    s.add(Thud{t + 0.004, 110.0 + 30.0 * rng.uniform(), 0.025, 1.0}, 0.5);
    Noise smack;
    smack.start = t + 0.11;
    smack.length = 0.05;
    smack.loudness = {{0.0, 0.0}, {0.2, 1.0}, {1.0, 0.0}};
    smack.centre = 1400.0;
    smack.q = 2.0;
    smack.seed = 100 + i;
    s.add(smack, 0.25);
  }
  s.add(hum(1.0, 0.16, {{0.0, 280.0}, {1.0, 250.0}}, 105), 0.2);  // "nom"
  // Crackle consists of sparse tall clicks, so the drive is strong: at 3.0 a sample at half the
  // peak rises to about 0.91 of it.
  s.finish(kPeak, 0.008, 0.03, 3.0);
  return s;
}

// Two rustles with a short gap, then two sniffs and a breathy huff that ends at 1.26 of the 1.3 s.
Sound trash() {
  Sound s(1.3);
  for (int i = 0; i < 2; ++i) {
    Noise rustle;
    rustle.start = 0.02 + 0.42 * i;
    rustle.length = 0.36;
    // The second rise at 0.6 makes one burst sound like two movements of paper.
    rustle.loudness = {{0.0, 0.0}, {0.15, 1.0}, {0.4, 0.6}, {0.6, 0.9}, {1.0, 0.0}};
    rustle.centre = {{0.0, 4200.0}, {0.5, 5600.0}, {1.0, 4600.0}};
    rustle.q = 0.8;
    rustle.colour = NoiseColour::crackle;
    rustle.density = 1600.0;
    rustle.seed = 111 + i;
    s.add(rustle);
  }
  s.add(sniffBurst(0.86, 0.06, 113), 0.5);
  s.add(sniffBurst(0.96, 0.06, 114), 0.55);
  Voice huff = hum(1.08, 0.18, {{0.0, 240.0}, {1.0, 200.0}}, 115);  // "hmph"
  huff.breath = 1.2;
  s.add(huff, 0.5);
  s.finish(kPeak, 0.008, 0.03, 2.5);
  return s;
}

// Four sniffs start 0.11 s apart and last 0.07, leaving 0.04 s of silence between them. The snort
// follows at 0.5 s, after the last sniff has ended at 0.42.
Sound sniff() {
  Sound s(0.82);
  const double gains[] = {0.8, 1.0, 0.9, 1.0};
  for (int i = 0; i < 4; ++i) s.add(sniffBurst(0.02 + 0.11 * i, 0.07, 121 + i), gains[i]);
  Noise snort;
  snort.start = 0.5;
  snort.length = 0.2;
  snort.loudness = {{0.0, 0.0}, {0.15, 1.0}, {1.0, 0.0}};
  snort.centre = {{0.0, 1800.0}, {1.0, 1100.0}};
  snort.q = 0.8;
  snort.colour = NoiseColour::pink;
  snort.flutterRate = 55.0;
  snort.flutterDepth = 0.45;
  snort.seed = 126;
  s.add(snort, 0.8);
  s.finish(kPeak, 0.008, 0.03, 1.8);
  return s;
}

// Seven scratches about 0.13 s apart, each with grit and a dull thud. At the latest random start
// the last thud ends at 1.02 s, so there is room left in the 1.1 s.
Sound dig() {
  Sound s(1.1);
  Rng rng(131);
  for (int i = 0; i < 7; ++i) {
    const double t = 0.02 + 0.13 * i + 0.02 * rng.uniform();
    Noise scratch;
    scratch.start = t;
    scratch.length = 0.08 + 0.02 * rng.uniform();
    scratch.loudness = {{0.0, 0.0}, {0.15, 1.0}, {0.6, 0.6}, {1.0, 0.0}};
    scratch.centre = {{0.0, 2400.0 + 800.0 * rng.uniform()}, {1.0, 3600.0}};
    scratch.q = 0.9;
    scratch.flutterRate = 170.0;
    scratch.flutterDepth = 0.55;
    scratch.seed = 132 + i;
    s.add(scratch, 0.7 + 0.3 * rng.uniform());
    // The copy keeps the start, length, loudness and flutter of the scratch, so both are heard as
    // a single stroke. It has to be taken after those are set.
    Noise grit = scratch;
    grit.colour = NoiseColour::crackle;
    grit.density = 700.0;
    grit.centre = 5500.0;
    grit.seed = 140 + i;
    s.add(grit, 0.4);
    s.add(Thud{t + 0.06, 85.0, 0.02, 1.0}, 0.25);
  }
  s.finish(kPeak, 0.008, 0.03, 2.5);
  return s;
}

// A groan with a slow creak of 20 dips a second, and a squeak that sets in at 0.88 s, before the
// groan ends at 0.94.
Sound stretch() {
  Sound s(1.3);
  Voice groan;
  groan.start = 0.02;
  groan.length = 0.92;
  groan.pitch = {{0.0, 280.0}, {0.3, 370.0}, {0.7, 340.0}, {1.0, 260.0}};
  groan.loudness = {{0.0, 0.0}, {0.15, 0.9}, {0.6, 1.0}, {1.0, 0.0}};
  groan.tilt = 1.5;
  groan.breath = 0.3;
  groan.formants = closedMouth();
  groan.mouth = {{0.0, 1.0}, {0.6, 1.5}, {1.0, 1.2}};
  groan.roughRate = 20.0;
  groan.roughDepth = 0.3;
  groan.jitter = 0.02;
  groan.seed = 151;
  s.add(groan);
  // At the full stretch, a tiny squeak.
  Voice squeak = whine(0.88, 0.3, {{0.0, 950.0}, {0.5, 1400.0}, {1.0, 1250.0}}, 152);
  squeak.vibratoDepth = 0.02;
  s.add(squeak, 0.7);
  s.finish(kPeak);
  return s;
}

// Two hops, the second higher: p is 850 and then 1000, where the pitch climbs from 620 to 1220 Hz.
// Each thud comes 0.07 s after its yip has ended, as the landing. The second thud ends at 0.635 s,
// close to the end of the sound.
Sound bounce() {
  Sound s(0.66);
  for (int i = 0; i < 2; ++i) {
    const double p = 850.0 + 150.0 * i;
    Voice hup = yip(0.01 + 0.26 * i, p, 0.12, 161 + i);
    hup.pitch = {{0.0, 0.62 * p}, {0.5, 1.1 * p}, {1.0, 1.22 * p}};  // springing upward
    s.add(hup);
    s.add(Thud{0.2 + 0.26 * i, 95.0, 0.025, 1.0}, 0.25);
  }
  s.finish(kPeak);
  return s;
}

// Three yips 0.18 s apart jump between pitches, one for each toss, and a lower bark closes the
// row.
Sound juggle() {
  Sound s(0.9);
  s.add(yip(0.01, 1100.0, 0.13, 171));
  s.add(yip(0.19, 900.0, 0.13, 172), 0.9);
  s.add(yip(0.37, 1200.0, 0.13, 173));
  s.add(bark(0.58, 760.0, 0.15, 174), 0.9);
  s.finish(kPeak, 0.008, 0.03, 1.5);
  return s;
}

// A bark with a brighter tail than the preset, then after a pause of 0.13 s a quiet fluttering
// snort.
Sound pose() {
  Sound s(0.62);
  Voice arf = bark(0.01, 680.0, 0.18, 181);
  arf.tilt = {{0.0, 0.9}, {0.4, 1.1}, {1.0, 1.5}};
  s.add(arf);
  Noise snort;
  snort.start = 0.32;
  snort.length = 0.18;
  snort.loudness = {{0.0, 0.0}, {0.2, 1.0}, {1.0, 0.0}};
  snort.centre = {{0.0, 1500.0}, {1.0, 1000.0}};
  snort.q = 0.9;
  snort.colour = NoiseColour::pink;
  snort.flutterRate = 50.0;
  snort.flutterDepth = 0.4;
  snort.seed = 182;
  s.add(snort, 0.35);
  s.finish(kPeak, 0.008, 0.03, 1.6);
  return s;
}

// Six breaths of 0.22 s. The in-breath starts 5 ms after the out-breath ends, and is shorter,
// quieter and lower in its formants.
Sound pant() {
  Sound s(1.34);
  Rng rng(191);
  for (int i = 0; i < 6; ++i) {
    const double t = 0.01 + 0.22 * i;
    // Out-breaths take even seeds and in-breaths odd ones, so no two of the twelve share the same
    // noise.
    s.add(whisper(t, 0.11, 0.95 + 0.05 * rng.uniform(), 192 + 2 * i), 1.0);  // out
    s.add(whisper(t + 0.115, 0.085, 0.8, 193 + 2 * i), 0.5);                 // in
  }
  s.finish(kPeak);
  return s;
}

// A short rough grumble runs into a whine that dips to 560 Hz and then rises to 1180, which gives
// it the tone of a question.
Sound puzzled() {
  Sound s(1.1);
  Voice grumble = hum(0.01, 0.2, {{0.0, 300.0}, {1.0, 330.0}}, 201);  // "hrr"
  grumble.roughRate = 28.0;
  grumble.roughDepth = 0.6;
  s.add(grumble, 0.7);
  Voice v = whine(0.16, 0.86, {{0.0, 620.0}, {0.35, 560.0}, {0.6, 700.0}, {1.0, 1180.0}}, 202);
  v.tilt = {{0.0, 1.8}, {1.0, 2.3}};
  // Replaces the nasal formants of whine(), so that the mouth curve below shapes an open vowel.
  v.formants = openMouth();
  v.mouth = {{0.0, 0.75}, {0.5, 0.9}, {1.0, 1.2}};
  v.breath = 0.1;
  v.loudness = {{0.0, 0.0}, {0.12, 0.8}, {0.5, 0.8}, {0.85, 1.0}, {1.0, 0.0}};
  s.add(v);
  s.finish(kPeak);
  return s;
}

// Two pairs of barks, 0.18 s apart within a pair and 0.5 s from pair to pair, give the beat before
// the closing yip.
Sound dance() {
  Sound s(1.24);
  s.add(bark(0.01, 650.0, 0.13, 211), 0.85);
  s.add(bark(0.19, 720.0, 0.13, 212), 0.95);
  s.add(bark(0.51, 680.0, 0.13, 213), 0.85);
  s.add(bark(0.69, 800.0, 0.13, 214), 0.95);
  Voice y = yip(0.98, 1200.0, 0.18, 215);
  y.pitch = {{0.0, 900.0}, {0.3, 1250.0}, {1.0, 1150.0}};
  s.add(y);
  s.finish(kPeak, 0.008, 0.03, 1.6);
  return s;
}

Sound headphones() {
  // Singing along: "a-woo-oo" in two notes.
  Sound s(1.3);
  // A single voice sings both notes: the pitch stays near 770 Hz until 45% of the length and near
  // 925 from 55% on. The step between them takes 0.12 s, a slide rather than a break.
  Voice v;
  v.start = 0.02;
  v.length = 1.2;
  v.pitch = {{0.0, 600.0},  {0.12, 760.0}, {0.45, 780.0},
             {0.55, 920.0}, {0.85, 930.0}, {1.0, 700.0}};
  v.loudness = {{0.0, 0.0}, {0.1, 0.8}, {0.45, 0.9}, {0.55, 1.0}, {0.85, 0.8}, {1.0, 0.0}};
  v.tilt = 1.9;
  v.breath = 0.08;
  v.mouth = {{0.0, 1.1}, {0.2, 0.8}, {0.5, 0.78}, {0.6, 0.9}, {0.9, 0.75}, {1.0, 0.7}};
  v.vibratoRate = 5.5;
  v.vibratoDepth = 0.03;
  v.jitter = 0.006;
  v.seed = 221;
  s.add(v);
  s.finish(kPeak, 0.02, 0.08);
  return s;
}

// Four whines grow in gain from 0.75 to 0.99 as the impatience builds, and a yip ends them.
Sound leash() {
  Sound s(1.04);
  for (int i = 0; i < 4; ++i) {
    Voice w = whine(0.01 + 0.18 * i, 0.14, {{0.0, 1100.0}, {0.5, 1420.0}, {1.0, 1250.0}}, 231 + i);
    w.loudness = {{0.0, 0.0}, {0.2, 1.0}, {0.7, 0.7}, {1.0, 0.0}};
    // A rate of zero switches the vibrato off, since the voice applies it only for rates above
    // zero.
    w.vibratoRate = 0.0;
    s.add(w, 0.75 + 0.08 * i);
  }
  s.add(yip(0.78, 1000.0, 0.16, 236));
  s.finish(kPeak);
  return s;
}

// Both woofs share the low pitch of 480 Hz. The low tilt keeps them bright, and the mouth curve is
// set below the preset's for a bigger sounding dog.
Sound meeting() {
  // Two firm, alerting woofs.
  Sound s(0.72);
  for (int i = 0; i < 2; ++i) {
    Voice w = bark(0.01 + 0.3 * i, 480.0, 0.19, 241 + i);
    w.tilt = {{0.0, 0.8}, {0.35, 0.95}, {1.0, 1.5}};
    w.mouth = {{0.0, 0.7}, {0.2, 1.0}, {0.7, 0.92}, {1.0, 0.75}};
    s.add(w);
  }
  s.finish(kPeak, 0.008, 0.03, 1.8);
  return s;
}

// One low voice fills nearly the whole sound, from 0.01 to 1.28 s. At a depth of 0.7 its loudness
// falls to 0.3 of full at each dip, 27 times a second.
Sound growl() {
  Sound s(1.3);
  Voice v;
  v.start = 0.01;
  v.length = 1.27;
  v.pitch = {{0.0, 135.0}, {0.3, 160.0}, {0.55, 175.0}, {0.8, 150.0}, {1.0, 130.0}};
  v.loudness = {{0.0, 0.0}, {0.1, 0.8}, {0.5, 1.0}, {0.85, 0.8}, {1.0, 0.0}};
  v.tilt = 1.1;
  v.breath = 0.35;
  v.formants = {{550, 150, 1.0}, {1250, 220, 0.6}, {2400, 350, 0.3}, {3600, 500, 0.12}};
  v.mouth = {{0.0, 0.85}, {0.5, 1.05}, {1.0, 0.9}};
  v.roughRate = 27.0;
  v.roughDepth = 0.7;
  v.jitter = 0.06;
  v.seed = 251;
  s.add(v);
  s.finish(kPeak, 0.03, 0.08, 1.5);
  return s;
}

// A hum with a slow purr of 18 dips a second, then a sigh with a softer hum beneath it. Both begin
// shortly before the first hum ends at 0.82 s, so the sound does not break off.
Sound bellyRub() {
  Sound s(1.36);
  Voice v = hum(0.02, 0.8, {{0.0, 230.0}, {0.3, 275.0}, {0.6, 255.0}, {1.0, 205.0}}, 261);
  v.roughRate = 18.0;
  v.roughDepth = 0.35;
  v.vibratoRate = 3.0;
  v.vibratoDepth = 0.04;
  v.loudness = {{0.0, 0.0}, {0.2, 1.0}, {0.7, 0.85}, {1.0, 0.0}};
  s.add(v);
  Noise sigh;
  sigh.start = 0.78;
  sigh.length = 0.56;
  sigh.loudness = {{0.0, 0.0}, {0.25, 1.0}, {1.0, 0.0}};
  sigh.centre = {{0.0, 1100.0}, {1.0, 650.0}};
  sigh.q = 0.6;
  sigh.colour = NoiseColour::pink;
  sigh.seed = 262;
  s.add(sigh, 0.3);
  s.add(hum(0.8, 0.45, {{0.0, 240.0}, {1.0, 200.0}}, 263), 0.2);
  s.finish(kPeak, 0.02, 0.1);
  return s;
}

// The whine begins 0.01 s after the bark ends, close enough for the two to be heard as one call.
// It gets open-mouth formants to match the bark.
Sound wave() {
  // A friendly "arf-oo!".
  Sound s(0.56);
  s.add(bark(0.01, 700.0, 0.12, 271));
  Voice up = whine(0.14, 0.38, {{0.0, 850.0}, {0.6, 1250.0}, {1.0, 1200.0}}, 272);
  up.formants = openMouth();
  up.tilt = 1.8;
  up.breath = 0.1;
  up.loudness = {{0.0, 0.0}, {0.15, 0.8}, {0.6, 0.9}, {1.0, 0.0}};
  s.add(up, 0.8);
  s.finish(kPeak);
  return s;
}

}  // namespace

// The map is built on the first call and lives until the program ends, so the reference stays
// valid. It holds functions, so nothing is synthesized until an entry is called. Iteration goes by
// sorted name, not in the order written here.
const std::map<std::string, std::function<Sound()>>& recipes() {
  static const std::map<std::string, std::function<Sound()>> all = {
      {"poke", poke},
      {"nap", nap},
      {"yawn", yawn},
      {"celebrate", celebrate},
      {"charged", charged},
      {"plugIn", plugIn},
      {"lowBattery", lowBattery},
      {"stuffed", stuffed},
      {"munch", munch},
      {"trash", trash},
      {"sniff", sniff},
      {"dig", dig},
      {"stretch", stretch},
      {"bounce", bounce},
      {"juggle", juggle},
      {"pose", pose},
      {"pant", pant},
      {"puzzled", puzzled},
      {"dance", dance},
      {"headphones", headphones},
      {"leash", leash},
      {"meeting", meeting},
      {"growl", growl},
      {"bellyRub", bellyRub},
      {"wave", wave},
  };
  return all;
}

}  // namespace soundgen
