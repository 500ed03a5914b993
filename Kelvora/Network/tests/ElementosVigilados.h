#pragma once
// Elements that note the thread they are freed on, to tell where a project's elements went.
#include <mutex>
#include <thread>
#include <vector>

struct Borrados {
  std::size_t Cuantos() {
    std::lock_guard cerrojo(m_cerrojo);
    return m_hilos.size();
  }
  // How many were freed on a thread other than this one.
  std::size_t Aparte() {
    std::lock_guard cerrojo(m_cerrojo);
    std::size_t aparte = 0;
    for (const std::thread::id hilo : m_hilos) aparte += hilo != std::this_thread::get_id();
    return aparte;
  }
  void Anota() {
    std::lock_guard cerrojo(m_cerrojo);
    m_hilos.push_back(std::this_thread::get_id());
  }

 private:
  std::mutex m_cerrojo;
  std::vector<std::thread::id> m_hilos;
};

template <typename Clase>
class Vigilado : public Clase {
 public:
  explicit Vigilado(Borrados& borrados) : m_borrados(borrados) {}
  ~Vigilado() override { m_borrados.Anota(); }

 private:
  Borrados& m_borrados;
};
