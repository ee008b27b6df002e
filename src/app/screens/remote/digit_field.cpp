/*
 * Accumulates decimal digits, testing the cap before each step, so the result never exceeds
 * 9999999.
 */
#include "app/screens/remote/digit_field.h"

namespace hovrel {
namespace {

constexpr int CAP = 1000000;

}  // namespace

int digitFieldValue(const std::string& digits) {
    int value = 0;
    for (char c : digits)
        if (c >= '0' && c <= '9' && value < CAP) value = value * 10 + (c - '0');
    return value;
}

}  // namespace hovrel
