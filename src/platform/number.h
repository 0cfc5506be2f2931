// Numbers and text as the toolkit converts them. Text to numbers: white space around the
// number is allowed, then an optional sign and digits with an optional decimal point and
// exponent, or a "&H" (hexadecimal) or "&O" (octal) number. The whole text must be the
// number: "", "10abc" and "loud" do not convert. Numbers to text: the shortest decimal form
// that reads back as the same number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace jelt::platform {

// To a decimal number.
std::optional<double> ToDouble(std::string_view text);
// To a whole number: rounded to the nearest, halves to the even one ("50.5" gives 50,
// "51.5" gives 52), and only within -32768 .. 32767.
std::optional<int> ToInteger(std::string_view text);

// Rounds halves to the even neighbour, as the toolkit's conversions do.
double RoundHalfEven(double value);

// The shortest decimal text of a number ("8", "255.5", "1e+21"). A single-precision number
// is written at its own precision: 0.1f gives "0.1", not the digits of its double.
std::string ShortestDecimal(double value);
std::string ShortestDecimal(float value);

}  // namespace jelt::platform
