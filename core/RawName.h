#pragma once
// Enumerations whose raw value is the case name: `toString(e)` gives the name and
// `fromString<E>(name)` the case whose name equals `name` exactly (case-sensitive), or nothing.
// Each enumeration declares its own specialisation next to its `toString`.
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <optional>

namespace kibblet {

template <class E>
std::optional<E> fromString(QStringView name);

// The case of `all` whose toString equals `name`; a helper for the specialisations.
template <class E, std::size_t N>
std::optional<E> caseNamed(const std::array<E, N>& all, QStringView name) {
  for (E e : all) {
    if (toString(e) == name) return e;
  }
  return std::nullopt;
}

}  // namespace kibblet
