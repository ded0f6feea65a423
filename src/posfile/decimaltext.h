#pragma once

// Plain decimal numbers in the program's own text formats (lessons, results): digits
// only, no sign, no spaces, within a range.

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace lacunex::posfile {

// The number `text` writes when it is digits only and within low .. high.
template <typename Integer>
std::optional<Integer> decimal(std::string_view text, Integer low, Integer high)
{
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    Integer value{};
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (status != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace lacunex::posfile
