/*
 * Views shared state vectors as fixed twelve-entry spans, refusing shorter ones, and tests a state
 * for finite entries.
 */
#include "engine/StateVector.h"

#include <cmath>
#include <stdexcept>

namespace {

void requireTwelve(std::size_t size)
{
    if (size < kStateSize)
        throw std::out_of_range("state vector holds fewer than twelve entries");
}

} // namespace

StateSpan stateOf(std::vector<double>& vector)
{
    requireTwelve(vector.size());
    // A longer vector is viewed through its first twelve entries only; the rest stay out of reach.
    return StateSpan(vector.data(), kStateSize);
}

ConstStateSpan stateOf(const std::vector<double>& vector)
{
    requireTwelve(vector.size());
    return ConstStateSpan(vector.data(), kStateSize);
}

bool StateIsFinite(ConstStateSpan state)
{
    for (double value : state) {
        if (!std::isfinite(value))
            return false;
    }
    return true;
}
