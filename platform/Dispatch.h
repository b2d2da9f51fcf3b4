// Every event handler runs through Guarded: an Exception escaping it is shown
// in the standard error box and goes no further, so no C++ exception ever
// unwinds through Qt's event loop. Any other exception ends the program.
#pragma once

#include <utility>

#include "platform/Application.h"
#include "platform/Exception.h"

namespace gridmoor {

template <class Handler>
void Guarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const Exception& error) {
        Application.ShowException(error);
    }
}

// A slot that runs `handler` guarded; the signal's arguments are dropped.
template <class Handler>
auto Dispatch(Handler handler) {
    return [handler = std::move(handler)]() noexcept { Guarded(handler); };
}

}  // namespace gridmoor
