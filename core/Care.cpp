/*
 * Converts kinds of care to and from raw names through one table, which also supplies the list of
 * all kinds. Renaming an entry would leave counts already saved under the old name unread by the
 * diary line.
 */
#include "core/Care.h"

namespace kibblet {

namespace {

constexpr auto kNames = rawNames<Care>({
    {Care::feed, u"feed"},
    {Care::treat, u"treat"},
    {Care::pet, u"pet"},
    {Care::bellyRub, u"bellyRub"},
    {Care::rubHeart, u"rubHeart"},
    {Care::pounce, u"pounce"},
    {Care::fetch, u"fetch"},
    {Care::fling, u"fling"},
    {Care::bonk, u"bonk"},
    {Care::tug, u"tug"},
    {Care::bath, u"bath"},
    {Care::trick, u"trick"},
});

}  // namespace

const std::array<Care, kCareCount>& allCares() { return kNames.cases(); }

QString toString(Care care) { return kNames.name(care); }

template <>
std::optional<Care> fromString<Care>(QStringView name) {
  return kNames.find(name);
}

}  // namespace kibblet
