#include "FigureTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "figures/CurrencySettings.h"
#include "platform/profile/Profile.h"
#include "platform/resources/Resources.h"

namespace figures_test {

namespace {

constexpr std::array<resources::StringResource, 5> kStrings{{
    {4, "OVERFLOW"},
    {11, "UNDERFLOW"},
    {12, "Value is too big."},
    {13, "Value is too small."},
    {61713, "Please enter a number."},
}};

std::filesystem::path makeTemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sumpad-figures-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary directory";
    return pattern;
}

}  // namespace

void installFigureStrings() { resources::install(resources::ResourceTable{kStrings, {}, {}}); }

IntlSettings::IntlSettings(std::string_view intlLines) : dir_(makeTemporaryDirectory()) {
    installFigureStrings();
    profile::setWindowsDirectory(dir_);
    if (!intlLines.empty()) rewrite(intlLines);
    resetCurrencySettingsForTesting();
    loadCurrencySettings();
}

IntlSettings::~IntlSettings() {
    resetCurrencySettingsForTesting();
    profile::setWindowsDirectory({});
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void IntlSettings::rewrite(std::string_view intlLines) const {
    std::ofstream out(dir_ / "WIN.INI", std::ios::binary | std::ios::trunc);
    out << "[Intl]\n" << intlLines << "\n";
}

ReferenceDigits referenceDigits(double x, int n) {
    // The C library prints the exact value of a double; 800 digits hold all of it.
    std::vector<char> text(900);
    std::snprintf(text.data(), text.size(), "%.800e", std::fabs(x));
    std::string all;
    const char* c = text.data();
    for (; *c != 'e'; ++c) {
        if (*c != '.') all += *c;
    }
    int exponent = std::atoi(c + 1);
    ReferenceDigits result;
    result.negative = std::signbit(x);
    if (x == 0) {
        result.digits.assign(n, '0');
        result.position = 1;
        return result;
    }
    std::string kept = all.substr(0, n);
    if (all[n] >= '5') {
        int i = n - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++exponent;
        } else {
            ++kept[i];
        }
    }
    result.digits = kept;
    result.position = exponent + 1;
    return result;
}

}  // namespace figures_test
