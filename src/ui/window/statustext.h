#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The words of the status line, in one place: the session reports numbers and state, the
// window shows these texts.
namespace lacunex::statustext {

// The fast search's time: "12 ms".
QString searchTime(std::uint64_t milliseconds);
// The working minimum height of a demonstration's step: "dYmin = 20".
QString workingMinHeight(std::int32_t minHeight);
// A finished demonstration's count: "13 itérations", "2 itérations (interrompue)", and
// after a set prepared again during it, the iterations its best covers:
// "13 itérations (meilleur des itérations 5 à 13)".
QString iterations(std::int32_t count, bool interrupted, std::optional<std::int32_t> bestFrom);
// A value typed outside a field's range and the one it became:
// "« Hauteur mini » va de 4 à 255 : 350 est devenu 255".
QString broughtIntoRange(const QString &field, long long typed, int value, int minimum,
                         int maximum);
// An edit of the set asked for while the exercise runs.
QString editWaitsForExercise();

} // namespace lacunex::statustext
