#pragma once
// A value changed for a scope and put back however the scope ends (nested tool calls).

template <class T>
class Restaura {
 public:
  Restaura(T& valor, T durante) : m_valor(valor), m_antes(valor) { valor = durante; }
  ~Restaura() { m_valor = m_antes; }
  Restaura(const Restaura&) = delete;
  Restaura& operator=(const Restaura&) = delete;

 private:
  T& m_valor;
  T m_antes;
};
