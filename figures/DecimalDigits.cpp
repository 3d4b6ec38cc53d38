#include "figures/DecimalDigits.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using Wide = unsigned __int128;

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{};
    std::uint64_t p = 1;
    for (auto& entry : powers) {
        entry = p;
        p *= 10;
    }
    return powers;
}();

constexpr std::array<Wide, 39> kWidePowersOfTen = [] {
    std::array<Wide, 39> powers{};
    Wide p = 1;
    for (auto& entry : powers) {
        entry = p;
        p *= 10;
    }
    return powers;
}();

int bitLength(std::uint64_t v) { return 64 - std::countl_zero(v); }

int bitLength(Wide v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    return high != 0 ? 64 + bitLength(high) : bitLength(static_cast<std::uint64_t>(v));
}

// An unsigned integer of up to 1344 bits, enough for every double scaled by the
// powers of ten and two that the conversion needs (at most about 1150 bits).
class BigNumber {
public:
    explicit BigNumber(std::uint64_t v) {
        limbs_[0] = static_cast<std::uint32_t>(v);
        limbs_[1] = static_cast<std::uint32_t>(v >> 32);
        size_ = limbs_[1] != 0 ? 2 : (limbs_[0] != 0 ? 1 : 0);
    }

    void multiplySmall(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_[size_++] = static_cast<std::uint32_t>(carry);
    }

    void multiplyByPowerOfTen(int exponent) {
        for (; exponent >= 9; exponent -= 9) multiplySmall(1000000000u);
        if (exponent > 0) multiplySmall(static_cast<std::uint32_t>(kPowersOfTen[exponent]));
    }

    void shiftLeft(int bits) {
        if (size_ == 0 || bits == 0) return;
        const int whole = bits / 32;
        const int part = bits % 32;
        if (part == 0) {
            for (int i = size_ - 1; i >= 0; --i) limbs_[i + whole] = limbs_[i];
        } else {
            limbs_[size_ + whole] = 0;
            for (int i = size_ - 1; i >= 0; --i) {
                limbs_[i + whole + 1] |= limbs_[i] >> (32 - part);
                limbs_[i + whole] = limbs_[i] << part;
            }
        }
        std::fill_n(limbs_.begin(), whole, 0u);
        size_ += whole + 1;
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

    int compare(const BigNumber& other) const {
        if (size_ != other.size_) return size_ < other.size_ ? -1 : 1;
        for (int i = size_ - 1; i >= 0; --i) {
            if (limbs_[i] != other.limbs_[i]) return limbs_[i] < other.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // *this -= other; *this must not be smaller.
    void subtract(const BigNumber& other) {
        std::int64_t borrow = 0;
        for (int i = 0; i < size_; ++i) {
            std::int64_t d = std::int64_t{limbs_[i]} - (i < other.size_ ? other.limbs_[i] : 0) - borrow;
            borrow = d < 0 ? 1 : 0;
            limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        while (size_ > 0 && limbs_[size_ - 1] == 0) --size_;
    }

private:
    std::array<std::uint32_t, 42> limbs_{};
    int size_ = 0;
};

// The truncated quotient |x| / 10^k and whether the rest is at least half of 10^k.
struct Quotient {
    std::uint64_t truncated;
    bool roundUp;
};

// With |x| = mantissa * 2^exponent: the quotient in 64 and 128 bits, when they suffice.
bool divideFast(std::uint64_t mantissa, int exponent, int k, Quotient& out) {
    if (k >= 1) {
        // Only the whole part matters: the rest r + f (f a fraction) reaches half of
        // the even number 10^k exactly when the whole number r does.
        if (k > 19) return false;
        std::uint64_t whole;
        if (exponent >= 0) {
            if (bitLength(mantissa) + exponent > 64) return false;
            whole = mantissa << exponent;
        } else {
            whole = -exponent >= 64 ? 0 : mantissa >> -exponent;
        }
        const std::uint64_t divisor = kPowersOfTen[k];
        out.truncated = whole / divisor;
        out.roundUp = whole % divisor >= divisor / 2;
        return true;
    }
    const int j = -k;
    if (j >= static_cast<int>(kWidePowersOfTen.size())) return false;
    const Wide scale = kWidePowersOfTen[j];
    if (bitLength(mantissa) + bitLength(scale) > 127) return false;
    const Wide scaled = Wide{mantissa} * scale;
    if (exponent >= 0) {
        if (bitLength(scaled) + exponent > 127) return false;
        const Wide value = scaled << exponent;
        if (value >> 64 != 0) return false;
        out.truncated = static_cast<std::uint64_t>(value);
        out.roundUp = false;
        return true;
    }
    const int shift = -exponent;
    if (shift > 127) return false;
    const Wide value = scaled >> shift;
    if (value >> 64 != 0) return false;
    const Wide rest = scaled & ((Wide{1} << shift) - 1);
    out.truncated = static_cast<std::uint64_t>(value);
    out.roundUp = rest >= (Wide{1} << (shift - 1));
    return true;
}

// The same quotient for any double, with big numbers: r / s = |x| / 10^k, the digits
// of the quotient produced one by one from the top.
Quotient divideExact(std::uint64_t mantissa, int exponent, int k) {
    BigNumber r(mantissa);
    BigNumber s(1);
    if (exponent >= 0) {
        r.shiftLeft(exponent);
    } else {
        s.shiftLeft(-exponent);
    }
    if (k >= 0) {
        s.multiplyByPowerOfTen(k);
    } else {
        r.multiplyByPowerOfTen(-k);
    }
    // The quotient has at most 19 digits (it is below 10^(n+1) with n <= 17).
    constexpr int kQuotientDigits = 19;
    BigNumber scaled = s;
    scaled.multiplyByPowerOfTen(kQuotientDigits - 1);
    std::uint64_t quotient = 0;
    for (int i = 0; i < kQuotientDigits; ++i) {
        std::uint64_t digit = 0;
        while (r.compare(scaled) >= 0) {
            r.subtract(scaled);
            ++digit;
        }
        quotient = quotient * 10 + digit;
        if (i + 1 < kQuotientDigits) r.multiplySmall(10);
    }
    // r is now the rest times 10^18, and `scaled` is s times 10^18.
    r.shiftLeft(1);
    return Quotient{quotient, r.compare(scaled) >= 0};
}

}  // namespace

DecimalDigits DecimalDigits::convert(double x, int significant) {
    const int n = std::clamp(significant, 1, kMaxDigits);
    DecimalDigits result;
    result.count = n;
    result.negative = std::signbit(x);
    std::fill_n(result.digits.begin(), n, '0');
    if (!std::isfinite(x)) {
        result.position = kNotFinitePosition;
        return result;
    }
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent;
    if (biased == 0) {
        exponent = -1074;
    } else {
        mantissa |= std::uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    if (mantissa == 0) {
        result.position = 1;
        return result;
    }
    const int trailing = std::countr_zero(mantissa);
    mantissa >>= trailing;
    exponent += trailing;

    // floor(log10 |x|) is floor(log2 |x| * log10 2) or one more; start from the lower.
    const int floorLog2 = exponent + bitLength(mantissa) - 1;
    int position = ((floorLog2 * 78913) >> 18) + 1;
    Quotient q{};
    for (;;) {
        const int k = position - n;
        if (!divideFast(mantissa, exponent, k, q)) q = divideExact(mantissa, exponent, k);
        if (q.truncated >= kPowersOfTen[n]) {
            ++position;
        } else if (q.truncated < kPowersOfTen[n - 1]) {
            --position;
        } else {
            break;
        }
    }
    std::uint64_t rounded = q.truncated + (q.roundUp ? 1 : 0);
    if (rounded == kPowersOfTen[n]) {
        rounded = kPowersOfTen[n - 1];
        ++position;
    }
    for (int i = n - 1; i >= 0; --i) {
        result.digits[i] = static_cast<char>('0' + rounded % 10);
        rounded /= 10;
    }
    result.position = position;
    return result;
}
