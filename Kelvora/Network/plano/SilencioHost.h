#pragma once
// The engine tells its host nothing while the scope lives (global flag 0x20); the flag goes back as
// it was however the scope ends. Turning it off tells the host once that the drawing changed, which
// is all a host does with the texts made meanwhile.
class CSilencioHost {
 public:
  CSilencioHost();
  ~CSilencioHost();
  CSilencioHost(const CSilencioHost&) = delete;
  CSilencioHost& operator=(const CSilencioHost&) = delete;

 private:
  int m_nAntes;
};
