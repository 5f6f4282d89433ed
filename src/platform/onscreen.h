#pragma once
// When the child first sees a control: once the first frame that draws it after it was
// shown is on the screen, that is once the paint of its window that drew it is done and
// handed to the screen. A busy computer may paint late, or slowly: the moment counts from
// the end of that paint, never from its start. A control drawn for another purpose (an
// image of the screen) is not seen by that. A control that no frame draws (covered, off
// the screen, a window the window manager never shows, another way of painting) counts as
// seen a while after it was shown, so that it never waits for ever.
#include <functional>

class QWidget;

namespace tallimo {

// The while after which a control that no frame drew counts as seen, in ms. Its timer is a
// child of the control, named "TimerNietGezien" (tests fire it by hand).
constexpr int unseenFor = 10000;

// Calls `seen` once, when the first frame that draws `w` from now on is on the screen, or
// `unseenFor` ms from now when none did by then; never when `w` is gone or hidden before.
// Asked again for the same control, the later call takes the place of the earlier one.
void whenOnScreen(QWidget* w, std::function<void()> seen);

} // namespace tallimo
