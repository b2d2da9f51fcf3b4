// Every event handler runs through Guarded: an exception escaping it is shown
// in the standard error box and goes no further, so no C++ exception ever
// unwinds through Qt's event loop. The program's own errors and those of the
// standard library (memory running out among them) are treated alike; an
// exception of any other type ends the program.
#pragma once

#include <exception>
#include <new>
#include <utility>

#include "files/Exception.h"
#include "platform/Application.h"

namespace gridmoor {

template <class Handler>
void Guarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const Exception& error) {
        Application.ShowException(error);
    } catch (const std::bad_alloc&) {
        // what() names the type only; the message must also not need much memory.
        Application.ShowException(QStringLiteral("Out of memory"));
    } catch (const std::exception& error) {
        Application.ShowException(QString::fromUtf8(error.what()));
    }
}

// A slot that runs `handler` guarded; the signal's arguments are dropped.
template <class Handler>
auto Dispatch(Handler handler) {
    return [handler = std::move(handler)]() noexcept { Guarded(handler); };
}

}  // namespace gridmoor
