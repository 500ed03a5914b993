#pragma once
// One user price base: its reference, description and a price for every price code of the
// catalogues' pipes, fittings and valves that the price base holds, typed over the base's price.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "OstrelaItem/ListCtrlEx.h"
#include "Platform/Core/List.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/Icon.h"

class CItemBasePreciosUser;
class CModeloFiguras;

// A typed price: not a number in the user's format is refused with the framework's prompt; any
// other non-empty text is rewritten with two decimals.
BOOL CDlgItemBasePreciosUser_ValidarPrecio(CString& texto);

// The price base of the program: "BDatos\Kelvora.bc3", or its NPT variant when the NPT catalogues
// are in use.
CString DameArchivoBasePrecios();

class CDlgItemBasePreciosUser : public CDialogEx {
 public:
  explicit CDlgItemBasePreciosUser(CWnd* parent = nullptr);
  ~CDlgItemBasePreciosUser() override;

  CString m_strReferencia;
  CString m_strDescripcion;
  CObList m_lstItems;                         // CItemBPUser, owned: the prices given in and returned
  CItemBasePreciosUser* m_pBase = nullptr;    // the base edited; null for a new one
  CObList* m_pBases = nullptr;                // every base, for the duplicate test

  // Pictures of the rows in the application's element image list.
  static int DameIconoTuberia();
  static int DameIconoAccesorio(int tipo, CString texto);
  static int DameIconoValvula(int tipo);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;

  void InicializarLista();
  void RellenarLista();
  void AnadirTuberias();
  void AnadirAccesorios();
  void AnadirValvulas();
  void AplicarPreciosUsuario();
  void VaciarItems();
  // One price per row with a code, in row order; header and model rows give none.
  void RecogerItems();
  // The index of the first price-base concept with that code; -1 for none or an empty code.
  int BuscarCodigo(const CString& codigo) const;

  void Regenerar();
  void OnCambioFila(NMHDR* cabecera, LRESULT* resultado);
  void OnFinEdicion(NMHDR* cabecera, LRESULT* resultado);
  DECLARE_MESSAGE_MAP()

 private:
  // Reads the price base, keeping the concepts whose codes the catalogues ask for.
  void LeerBasePrecios();
  // The codes the catalogues' rows ask for, each without its concept yet.
  void ReunirCodigos();
  int AnadirFila(const CString& familia, const CString& codigo, const CString& concepto, const CString& precio,
                 int imagen);
  void AnadirCabecera(UINT cadena);
  void AnadirPrecio(int concepto, int imagen);
  // The model and price rows of the fittings or valve catalogue.
  template <typename Base, typename Icono>
  void AnadirFiguras(const Base& base, Icono icono);

  BOOL m_bRellenado = FALSE;  // no picture changes while the list is filled
  CListCtrlEx m_lista;
  kv::IconPtr m_icono;
  // The priced concepts of the price base, in file order, and the first index of each code.
  struct Concepto {
    CString codigo;
    CString resumen;
    double precio;  // written only when its row is
  };
  std::vector<Concepto> m_conceptos;
  struct HashTexto {
    using is_transparent = void;
    std::size_t operator()(std::string_view texto) const { return std::hash<std::string_view>{}(texto); }
  };
  std::unordered_map<std::string, int, HashTexto, std::equal_to<>> m_indiceCodigos;
};
