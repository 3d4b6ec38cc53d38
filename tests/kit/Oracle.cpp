#include "tests/kit/Oracle.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kit::oracle {
namespace {

const std::string kOverflow = "OVERFLOW";
const std::string kUnderflow = "UNDERFLOW";

// The whole part of `point` digits, from `digits` and then zeros, with a comma before
// every third digit from the right when there are five digits or more.
std::string wholePart(const std::string& digits, int point) {
    std::string out;
    for (int i = point; i >= 1; --i) {
        if (point > 4 && i != point && i % 3 == 0) out += ',';
        std::size_t at = static_cast<std::size_t>(point - i);
        out += at < digits.size() ? digits[at] : '0';
    }
    return out;
}

// Leading zeros go (only zero has them), and with them the point moves left.
void dropLeadingZeros(Digits& d) {
    std::size_t zeros = d.digits.find_first_not_of('0');
    if (zeros == std::string::npos) zeros = d.digits.size();
    d.digits.erase(0, zeros);
    d.point -= static_cast<int>(zeros);
}

// The percent and plain forms share everything but the scale, the digits and the suffix.
std::string ratioForm(double x, int n, int reconvertAbove, int reconvertDigits, const char* suffix) {
    if (!std::isfinite(x)) return kOverflow;
    Digits d = digitsOf(x, n);
    if (d.point > 9) return kOverflow;
    if (d.point > reconvertAbove) d = digitsOf(x, reconvertDigits);
    dropLeadingZeros(d);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.point <= -4 || d.digits.empty()) return std::string("0") + suffix;
    std::string out = d.negative ? "-" : "";
    if (d.point <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
    } else {
        out += wholePart(d.digits, d.point);
        if (d.digits.size() > static_cast<std::size_t>(d.point)) out += "." + d.digits.substr(d.point);
    }
    return out + suffix;
}

}  // namespace

Digits digitsOf(double x, int n) {
    Digits d;
    d.negative = std::signbit(x);
    if (x == 0.0) {
        d.digits.assign(static_cast<std::size_t>(n), '0');
        d.point = 1;
        return d;
    }
    // The C library writes a double's exact decimal expansion when asked for enough
    // digits (a double has at most 767 significant ones).
    char buffer[1200];
    std::snprintf(buffer, sizeof buffer, "%.1100e", std::fabs(x));
    std::string exact;
    const char* p = buffer;
    for (; *p != 'e'; ++p)
        if (*p != '.') exact += *p;
    int exponent = std::atoi(p + 1);
    d.point = exponent + 1;
    d.digits = exact.substr(0, static_cast<std::size_t>(n));
    // Halves away from zero: the next digit of the exact value decides alone.
    if (exact[static_cast<std::size_t>(n)] >= '5') {
        int i = n - 1;
        for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
            d.digits[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits = "1" + d.digits.substr(0, static_cast<std::size_t>(n - 1));
            ++d.point;
        }
    }
    return d;
}

std::string currency(double value, double upperLimit, double lowerLimit) {
    if (std::isnan(value) || value > upperLimit) return kOverflow;
    if (value < lowerLimit) return kUnderflow;
    Digits d = digitsOf(value, 9);
    if (d.point > 9) return kOverflow;
    dropLeadingZeros(d);
    const int decimals = 2;
    if (d.point <= -decimals || d.digits.empty()) return "$0";
    std::string out = d.negative ? "$-" : "$";
    if (d.point <= 0) {
        std::string fraction = std::string(static_cast<std::size_t>(-d.point), '0') + d.digits;
        fraction.resize(decimals, '0');
        out += "." + fraction.substr(0, decimals);
    } else {
        out += wholePart(d.digits, d.point) + ".";
        std::string fraction =
            d.digits.size() > static_cast<std::size_t>(d.point) ? d.digits.substr(d.point) : "";
        fraction.resize(decimals, '0');
        out += fraction;
    }
    return out;
}

std::string percent(double fraction, int significantDigits) {
    int n = significantDigits == 0 ? 8 : significantDigits;
    double x = fraction * 100.0;
    // A whole part longer than n is written with all its digits.
    return ratioForm(x, n, n, std::isfinite(x) ? digitsOf(x, n).point : n, "%");
}

std::string plain(double value) { return ratioForm(value, 8, 8, 9, ""); }

std::string currency(const std::optional<double>& value, double upperLimit, double lowerLimit) {
    return value ? currency(*value, upperLimit, lowerLimit) : std::string();
}

std::string percent(const std::optional<double>& fraction, int significantDigits) {
    return fraction ? percent(*fraction, significantDigits) : std::string();
}

std::string plain(const std::optional<double>& value) { return value ? plain(*value) : std::string(); }

}  // namespace kit::oracle
