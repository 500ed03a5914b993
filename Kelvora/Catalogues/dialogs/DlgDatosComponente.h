#pragma once
// The in-line components: the pressure drop across any component, and for tanks and dryers the
// model of their catalogue, whose colour fills the symbol.
#include "Kelvora/Catalogues/dialogs/DlgDatosElemento.h"
#include "Platform/Ui/Icon.h"

class CBaseEquipos;

// A component other than a tank or a dryer; its caption names its kind.
class CDlgDatosComponente : public CDlgDatosElemento {
 public:
  explicit CDlgDatosComponente(CWnd* parent = nullptr);

  double m_dPerdida = 0;  // 0 to 100000

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
};

// What the tank and dryer dialogs share: the model chosen in the catalogue file's viewer or
// cleared, and the model's colour taken on OK.
class CDlgDatosEquipoComponente : public CDlgDatosElemento {
 public:
  CString m_strModelo;  // "family#model"
  double m_dPerdida = 0;
  int m_nColor = 0;     // the symbol's fill colour

 protected:
  // archivo: the catalogue file, relative to the program folder; titulo: the viewer's caption.
  CDlgDatosEquipoComponente(UINT plantilla, const char* archivo, UINT titulo, CWnd* parent);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnElegir();
  void OnQuitar();
  // Shows the model part; the dryer also takes the model's drop.
  virtual void MostrarModelo();
  // The dialog's catalogue; null without an application.
  virtual const CBaseEquipos* DameCatalogo() const = 0;
  DECLARE_MESSAGE_MAP()

 private:
  const char* m_archivo;
  UINT m_titulo;
  kv::IconPtr m_iconos[2];
};

class CDlgDatosDeposito : public CDlgDatosEquipoComponente {
 public:
  explicit CDlgDatosDeposito(CWnd* parent = nullptr);

 protected:
  const CBaseEquipos* DameCatalogo() const override;
};

class CDlgDatosSecador : public CDlgDatosEquipoComponente {
 public:
  explicit CDlgDatosSecador(CWnd* parent = nullptr);

 protected:
  // A model of the catalogue gives its drop, which cannot then be typed.
  void MostrarModelo() override;
  const CBaseEquipos* DameCatalogo() const override;
};
