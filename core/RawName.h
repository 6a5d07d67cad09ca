#pragma once
// Enumerations whose raw value is the case name: `toString(e)` gives the name and
// `fromString<E>(name)` the case whose name equals `name` exactly (case-sensitive), or nothing.
// Each enumeration declares its own specialisation next to its `toString`, and defines both, with
// the list of its cases, from one table:
//
//   constexpr auto kNames = rawNames<Habit>({
//       {Habit::focusSessions, u"focusSessions"},
//       {Habit::focusMinutes, u"focusMinutes"},
//       ...
//   });
//
//   const std::array<Habit, kHabitCount>& allHabits() { return kNames.cases(); }
//   QString toString(Habit habit) { return kNames.name(habit); }
//   std::optional<Habit> fromString<Habit>(QStringView name) { return kNames.find(name); }
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kibblet {

template <class E>
std::optional<E> fromString(QStringView name);

// One case with its raw name.
template <class E>
struct RawName {
  E value;
  std::u16string_view name;
};

namespace raw_names {
// Not constexpr, so that a table built against the rule below does not compile.
void entriesMustListTheCasesInDeclaredOrder();
}  // namespace raw_names

// The raw names of all cases of E, one entry per case. Built at compile time only, where the
// entries must be the cases in declared order (the first case, the second, ...): the entry of a
// case is then found by its value.
template <class E, std::size_t N>
class RawNames {
 public:
  consteval explicit RawNames(const RawName<E> (&entries)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      if (static_cast<std::size_t>(entries[i].value) != i)
        raw_names::entriesMustListTheCasesInDeclaredOrder();
      entries_[i] = entries[i];
      cases_[i] = entries[i].value;
    }
  }

  // Every case in declared order.
  constexpr const std::array<E, N>& cases() const { return cases_; }

  // The raw name of `value`; empty for a value that is no case.
  QString name(E value) const {
    const auto i = static_cast<std::size_t>(value);
    if (i >= N) return {};
    const std::u16string_view name = entries_[i].name;
    return QString::fromRawData(reinterpret_cast<const QChar*>(name.data()),
                                qsizetype(name.size()));
  }

  // The case whose raw name is `name`, or nothing.
  std::optional<E> find(QStringView name) const {
    for (const RawName<E>& entry : entries_)
      if (QStringView(entry.name) == name) return entry.value;
    return std::nullopt;
  }

 private:
  std::array<RawName<E>, N> entries_{};
  std::array<E, N> cases_{};
};

// The table of E's raw names: rawNames<E>({{E::a, u"a"}, {E::b, u"b"}}).
template <class E, std::size_t N>
consteval RawNames<E, N> rawNames(const RawName<E> (&entries)[N]) {
  return RawNames<E, N>(entries);
}

}  // namespace kibblet
