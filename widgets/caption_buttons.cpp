#include "widgets/caption_buttons.h"

#include <QEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace rv::widgets {
namespace {

// Qt's X11 platform reads the EWMH window types of a window from this property of its QWindow;
// the value is a set of flags, of which the torn-off toolbar's is 0x8.
constexpr const char* kX11WindowTypes = "_q_xcb_wm_window_type";
constexpr int kX11ToolbarType = 0x8;

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  ReplyPointer<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
      &std::free);
  return reply ? reply->atom : XCB_ATOM_NONE;
}

// The text of a property of window; empty when it has none.
std::string WindowText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  ReplyPointer<xcb_get_property_reply_t> reply(
      xcb_get_property_reply(connection, xcb_get_property(connection, 0, window, property, type, 0, 256), nullptr),
      &std::free);
  if (!reply || xcb_get_property_value_length(reply.get()) <= 0) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

// The name the running window manager gives itself (EWMH), empty without X11 or a manager.
std::string WindowManagerName() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (connection == nullptr) return {};
  const xcb_setup_t* setup = xcb_get_setup(connection);
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
  if (screens.rem == 0) return {};
  xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
  std::string child = WindowText(connection, screens.data->root, check, XCB_ATOM_WINDOW);
  if (child.size() < sizeof(xcb_window_t)) return {};
  xcb_window_t manager = 0;
  std::memcpy(&manager, child.data(), sizeof manager);
  return WindowText(connection, manager, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"));
}

// Openbox keeps the minimise and close buttons whatever the Motif hints ask, and removes
// minimise only from the window types that have nothing to be minimised to.
bool ManagerIgnoresButtonHints() {
  static const bool ignores = WindowManagerName() == "Openbox";
  return ignores;
}

// Activates its window when shown: the manager does not focus a toolbar window on its own.
class FocusOnShow : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) static_cast<QWidget*>(watched)->activateWindow();
    return false;
  }
};

}  // namespace

Qt::WindowFlags FixedDialogFlags(CaptionButtons buttons) {
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (buttons == CaptionButtons::kCloseOnly) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  return flags;
}

void UseCaptionButtons(QWidget& dialog, CaptionButtons buttons) {
  dialog.setWindowFlags(FixedDialogFlags(buttons));
  if (!ManagerIgnoresButtonHints()) return;
  dialog.winId();  // the native window, whose types are set below
  QWindow* window = dialog.windowHandle();
  if (window == nullptr) return;
  window->setProperty(kX11WindowTypes, kX11ToolbarType);
  // The platform window reads the property when its flags change.
  Qt::WindowFlags flags = window->flags();
  window->setFlags(flags | Qt::WindowDoesNotAcceptFocus);
  window->setFlags(flags);
  dialog.installEventFilter(new FocusOnShow(&dialog));
}

}  // namespace rv::widgets
