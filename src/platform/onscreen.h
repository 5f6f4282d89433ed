#pragma once
// When the child first sees a control: once the first frame that draws it after it was
// shown is on the screen, that is once the paint of its window that drew it is done and
// handed to the screen. A busy computer may paint late, or slowly: the moment counts from
// the end of that paint, never from its start. A control drawn for another purpose (an
// image of the screen) is not seen by that.
#include <functional>

class QWidget;

namespace tallimo {

// Calls `seen` once, when the first frame that draws `w` from now on is on the screen; never
// when `w` is gone before. Asked again for the same control, the later call takes the place
// of the earlier one.
void whenOnScreen(QWidget* w, std::function<void()> seen);

} // namespace tallimo
