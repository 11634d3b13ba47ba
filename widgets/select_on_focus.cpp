#include "widgets/select_on_focus.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace rv::widgets {
namespace {

class SelectAllFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // After the focus change, which would otherwise place the cursor at the click.
    if (event->type() == QEvent::FocusIn)
      QTimer::singleShot(0, watched, [edit = static_cast<QLineEdit*>(watched)] {
        edit->selectAll();
      });
    return false;
  }
};

}  // namespace

void SelectAllOnFocus(QLineEdit& edit) { edit.installEventFilter(new SelectAllFilter(&edit)); }

}  // namespace rv::widgets
