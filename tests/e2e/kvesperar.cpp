// The waits of the journeys that xdotool has no word for, asked of the X server:
//   kvesperar lider VENTANA        prints the client leader of the window: a window of the
//                                  program that lives as long as its connection to the display
//   kvesperar atendido LIDER       waits until the program has handled every event the display
//                                  sent it before: the toolkit answers a window manager's ping
//                                  only once it has handed on what came before it
//   kvesperar portapapeles TIPO    waits until the clipboard offers the type (a target's name)
// Exits 0 once done, 1 when a minute passed first, 2 on bad use, 3 when the window is gone (the
// program left the display).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kLimite = Clock::now() + std::chrono::minutes(1);

bool g_errorDeVentana = false;

int AnotaError(Display*, XErrorEvent* error) {
  g_errorDeVentana = error->error_code == BadWindow;
  return 0;
}

// Waits for the next event matching the predicate, up to the limit; false when it passed first.
template <typename Predicado>
bool EsperarEvento(Display* pantalla, XEvent& evento, Predicado acepta) {
  for (;;) {
    while (XPending(pantalla)) {
      XNextEvent(pantalla, &evento);
      if (acepta(evento)) return true;
    }
    const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(kLimite - Clock::now()).count();
    if (falta <= 0) return false;
    pollfd conexion{ConnectionNumber(pantalla), POLLIN, 0};
    poll(&conexion, 1, int(falta));
  }
}

Window Lider(Display* pantalla, Window ventana) {
  Atom tipo;
  int formato;
  unsigned long cuantos, resto;
  unsigned char* datos = nullptr;
  Window lider = None;
  if (XGetWindowProperty(pantalla, ventana, XInternAtom(pantalla, "WM_CLIENT_LEADER", False), 0, 1, False,
                         XA_WINDOW, &tipo, &formato, &cuantos, &resto, &datos) == Success &&
      tipo == XA_WINDOW && formato == 32 && cuantos == 1)
    lider = *reinterpret_cast<Window*>(datos);
  if (datos) XFree(datos);
  return lider;
}

// A window just made may not have its leader yet: it is asked again until it has.
int ImprimirLider(Display* pantalla, Window ventana) {
  if (ventana == None) return 2;
  Window lider;
  while ((lider = Lider(pantalla, ventana)) == None) {
    if (g_errorDeVentana) return 3;
    if (Clock::now() >= kLimite) return 1;
    poll(nullptr, 0, 50);
  }
  std::printf("%lu\n", lider);
  return 0;
}

int Atendido(Display* pantalla, Window ventana) {
  const Window raiz = DefaultRootWindow(pantalla);
  const Atom protocolos = XInternAtom(pantalla, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(pantalla, "_NET_WM_PING", False);
  // The answer goes to the root window, to whoever listens there; a program that leaves the
  // display destroys its windows instead.
  XSelectInput(pantalla, raiz, SubstructureNotifyMask);
  XSelectInput(pantalla, ventana, StructureNotifyMask);
  const long sello = long(std::chrono::duration_cast<std::chrono::milliseconds>(
                              Clock::now().time_since_epoch()).count() & 0x7fffffff);
  XEvent evento{};
  evento.xclient.type = ClientMessage;
  evento.xclient.window = ventana;
  evento.xclient.message_type = protocolos;
  evento.xclient.format = 32;
  evento.xclient.data.l[0] = long(ping);
  evento.xclient.data.l[1] = sello;
  evento.xclient.data.l[2] = long(ventana);
  XSendEvent(pantalla, ventana, False, NoEventMask, &evento);
  XSync(pantalla, False);
  if (g_errorDeVentana) return 3;
  const bool llegado = EsperarEvento(pantalla, evento, [&](const XEvent& e) {
    return (e.type == DestroyNotify && e.xdestroywindow.window == ventana) ||
           (e.type == ClientMessage && e.xclient.message_type == protocolos && Atom(e.xclient.data.l[0]) == ping &&
            e.xclient.data.l[1] == sello);
  });
  if (!llegado) return 1;
  return evento.type == DestroyNotify ? 3 : 0;
}

// Whether the clipboard's owner offers the target now; what it offers is kept in `ofrecidos`.
bool Ofrece(Display* pantalla, Window propia, Atom objetivo, std::string& ofrecidos) {
  const Atom portapapeles = XInternAtom(pantalla, "CLIPBOARD", False);
  const Atom objetivos = XInternAtom(pantalla, "TARGETS", False);
  const Atom recibido = XInternAtom(pantalla, "KV_OBJETIVOS", False);
  if (XGetSelectionOwner(pantalla, portapapeles) == None) return false;
  XConvertSelection(pantalla, portapapeles, objetivos, recibido, propia, CurrentTime);
  XEvent evento;
  if (!EsperarEvento(pantalla, evento, [](const XEvent& e) { return e.type == SelectionNotify; }) ||
      evento.xselection.property == None)
    return false;
  Atom tipo;
  int formato;
  unsigned long cuantos, resto;
  unsigned char* datos = nullptr;
  bool ofrece = false;
  if (XGetWindowProperty(pantalla, propia, recibido, 0, 4096, True, AnyPropertyType, &tipo, &formato, &cuantos,
                         &resto, &datos) == Success &&
      formato == 32) {
    const auto* atomos = reinterpret_cast<const Atom*>(datos);
    ofrecidos.clear();
    for (unsigned long i = 0; i < cuantos; ++i) {
      ofrece = ofrece || atomos[i] == objetivo;
      char* nombre = XGetAtomName(pantalla, atomos[i]);
      ofrecidos += std::string(" ") + (nombre ? nombre : "?");
      if (nombre) XFree(nombre);
    }
  }
  if (datos) XFree(datos);
  return ofrece;
}

int Portapapeles(Display* pantalla, const char* tipo) {
  const Window propia = XCreateSimpleWindow(pantalla, DefaultRootWindow(pantalla), 0, 0, 1, 1, 0, 0, 0);
  const Atom objetivo = XInternAtom(pantalla, tipo, False);
  std::string ofrecidos = " nothing";
  while (!Ofrece(pantalla, propia, objetivo, ofrecidos)) {
    if (Clock::now() >= kLimite) {
      std::fprintf(stderr, "kvesperar: the clipboard offers%s\n", ofrecidos.c_str());
      return 1;
    }
    poll(nullptr, 0, 100);  // the clipboard tells no one when it changes hands: it is asked again
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kvesperar lider|atendido WINDOW | kvesperar portapapeles TARGET\n");
    return 2;
  }
  Display* pantalla = XOpenDisplay(nullptr);
  if (!pantalla) {
    std::fprintf(stderr, "kvesperar: no display\n");
    return 2;
  }
  XSetErrorHandler(AnotaError);
  const std::string orden = argv[1];
  const Window ventana = std::strtoul(argv[2], nullptr, 0);
  int resultado = 2;
  if (orden == "lider") resultado = ImprimirLider(pantalla, ventana);
  else if (orden == "atendido") resultado = Atendido(pantalla, ventana);
  else if (orden == "portapapeles") resultado = Portapapeles(pantalla, argv[2]);
  XCloseDisplay(pantalla);
  return resultado;
}
