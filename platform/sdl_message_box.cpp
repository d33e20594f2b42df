// sdl_message_box.cpp -- SDL's message boxes, made to behave as modal boxes over a full-screen window.
#include <X11/Xlib.h>
#include <poll.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <latch>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "platform/sdl_internal.h"

constexpr int watch_interval_ms = 20;

// A connection that hears of new windows, when we run on an X server without a window manager.
static Display* watch_bare_x_server() {
  Display* display = sdl_driver_is("x11") ? XOpenDisplay(nullptr) : nullptr;
  if (display == nullptr) {
    return nullptr;
  }
  XWindowAttributes root = {};
  XGetWindowAttributes(display, DefaultRootWindow(display), &root);
  if (root.all_event_masks & SubstructureRedirectMask) { // held by the window manager
    XCloseDisplay(display);
    return nullptr;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  return display;
}

// Does the one job of a window manager that the box needs: hands it the keyboard when it appears.
static void focus_next_window(std::stop_token box_closed, Display* display, std::latch* started) {
  started->count_down();
  pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  while (!box_closed.stop_requested()) {
    if (poll(&connection, 1, watch_interval_ms) <= 0) {
      continue;
    }
    XEvent event;
    if (XCheckTypedEvent(display, MapNotify, &event)) {
      XSetInputFocus(display, event.xmap.window, RevertToPointerRoot, CurrentTime);
      XSync(display, False);
      return;
    }
  }
}

// On X11 SDL shows the box from a child process, which would keep our window on the screen
// after a signal has ended the program.
static void end_with_parent() { prctl(PR_SET_PDEATHSIG, SIGKILL); }

// False when no box can be shown; else button is the id of the button that closed it.
static bool show_box(SDL_MessageBoxData box, int& button) {
  [[maybe_unused]] static const int registered = pthread_atfork(nullptr, nullptr, end_with_parent);
  box.window = sdl_window(); // keeps the box above the picture
  Display* bare_server = watch_bare_x_server();
  std::latch started(1);
  std::jthread watcher;
  if (bare_server != nullptr) {
    watcher = std::jthread(focus_next_window, bare_server, &started);
    started.wait(); // a starting thread holds locks, which the child process would inherit locked
  }
  bool shown = SDL_ShowMessageBox(&box, &button) == 0;
  if (bare_server != nullptr) {
    watcher = {};
    XCloseDisplay(bare_server);
    SDL_SetWindowInputFocus(box.window);
  }
  sdl_discard_presses();
  return shown;
}

int platform_ask_yes_no(const char* caption, const char* text) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  int answer = 1;
  show_box({SDL_MESSAGEBOX_INFORMATION, nullptr, caption, text, 2, buttons, nullptr}, answer);
  return answer != 0;
}

void platform_error_box(const char* caption, const char* text) {
  const std::string message = text; // it may be SDL's own error text, which SDL overwrites
  const SDL_MessageBoxButtonData ok = {
      SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"};
  int button = 0;
  if (!show_box({SDL_MESSAGEBOX_ERROR, nullptr, caption, message.c_str(), 1, &ok, nullptr}, button)) {
    std::fprintf(stderr, "%s: %s\n", caption, message.c_str());
  }
}
