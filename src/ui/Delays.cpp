/*
 * Keeps one process-wide Delays, built with its defaults on first use, which ScopedDelays replaces
 * and then restores.
 */
#include "ui/Delays.h"

namespace ui {

namespace {

Delays& inForce() {
    static Delays current;
    return current;
}

} // namespace

const Delays& delays() {
    return inForce();
}

ScopedDelays::ScopedDelays(const Delays& delays) : previous_(inForce()) {
    inForce() = delays;
}

ScopedDelays::~ScopedDelays() {
    inForce() = previous_;
}

} // namespace ui
