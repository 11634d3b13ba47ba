// Path boxes select their whole text when they gain the focus, so that typing replaces it.
#pragma once

class QLineEdit;

namespace rv::widgets {

void SelectAllOnFocus(QLineEdit& edit);

}  // namespace rv::widgets
