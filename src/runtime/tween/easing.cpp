/*
 * Evaluates the easing curves as polynomials; the out curves work on u = t - 1, so at t = 1 they
 * end on exactly 1.
 */
#include "runtime/tween/easing.h"

namespace rt {

double ease(Easing easing, double t) {
    constexpr double s = BACK_OVERSHOOT;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::BackIn: return t * t * ((s + 1) * t - s);
        case Easing::BackOut: {
            const double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Easing::QuintOut: {
            const double u = t - 1;
            return u * u * u * u * u + 1;
        }
    }
    return t;
}

}  // namespace rt
