#include "contracts/CNmPvinc.h"

#include <cstddef>
#include <memory>
#include <string_view>

#include "ZNmPvincApi.h"
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "framework/DArboles.h"
#include "framework/DLLUFORM.h"
#include "gnnorma/FormaMaestro.h"
#include "gnnorma/Ugnnorma.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "ui/Application.h"

gnnorma::TfrmFormaMaestro* gFrmPrograma = nullptr;

namespace {

// The application server's identity: the DCOM server and its .NET twin.
constexpr char kServerGUID[] = "{49D9FBC4-07E6-4AA6-A1D0-F288F01B3C66}";
constexpr char kServerName[] = "ZNmPvinc.ZNmPvincDmr";
constexpr char16_t kServerGUIDNet[] = u"{252705E1-DC9C-485E-B9EA-2AD438B54063}";
constexpr char16_t kServerNameNet[] = u"ZNmPvincBD.ZNmPvinc";
constexpr char16_t kPublicKeyToken[] = u"4c7a0e92f1d36b58";

template <std::size_t N>
ZWideString Constante(const char16_t (&text)[N]) {
  return ZWideString{text, static_cast<int32_t>(N - 1)};
}

template <std::size_t N>
std::string Utf8(const char16_t (&text)[N]) {
  return rtl::Utf16ToUtf8(std::u16string_view(text, N - 1));
}

std::string Texto(const char16_t* text) {
  return text ? rtl::Utf16ToUtf8(std::u16string_view(text)) : std::string();
}

std::string Texto(ZWideString text) {
  if (!text.data || text.length <= 0) return {};
  return rtl::Utf16ToUtf8(std::u16string_view(text.data, static_cast<std::size_t>(text.length)));
}

// The load arguments hold the password; their copies are overwritten before they are given back.
struct TArgumentos : TParametrosCarga {
  ~TArgumentos() {
    volatile char* p = clave.data();
    for (std::size_t i = 0; i < clave.size(); ++i) p[i] = 0;
  }
};

bool EsRecortable(char c) { return static_cast<unsigned char>(c) <= ' '; }

// The load entries' texts, copied, whichever string type the entry takes.
template <class T>
TArgumentos Argumentos(T protocol, T alias, T server, T user, T password, T company, T parameters,
                       T versionAndDate) {
  TArgumentos a;
  a.protocolo = Texto(protocol);
  a.alias = Texto(alias);
  a.servidor = Texto(server);
  a.usuario = Texto(user);
  a.clave = Texto(password);
  a.empresa = Texto(company);
  a.parametros = Texto(parameters);
  a.versionFecha = Texto(versionAndDate);
  return a;
}

}  // namespace

void CargarParametros(std::string& S) {
  gnnorma::gSlParams = std::make_unique<rtl::TStringList>();
  rtl::TStringList& lista = *gnnorma::gSlParams;
  lista.SetSorted(false);
  lista.SetDuplicates(rtl::TStringList::Duplicates::Accept);

  // S is read from the front: texto[p..] is what is left of it, and fin, the end of its trimmed
  // text, never moves. One pass, however long the text.
  const std::string texto = S;
  std::size_t fin = texto.size();
  while (fin > 0 && EsRecortable(texto[fin - 1])) --fin;
  const auto recortar = [&](std::size_t p) {
    while (p < fin && EsRecortable(texto[p])) ++p;
    return p;
  };
  std::size_t p = 0;
  bool leido = false;
  while (recortar(p) < fin) {
    leido = true;
    if (texto[p] == '"') {
      // A quoted group: one entry with its inner blanks, the quotes dropped. Without a closing
      // quote the entry is empty and the text after the opening quote is read on.
      const std::size_t cierre = texto.find('"', p + 1);
      if (cierre == std::string::npos) {
        lista.Add(std::string());
        p = recortar(p + 1);
      } else {
        lista.Add(rtl::Trim(std::string_view(texto).substr(p + 1, cierre - p - 1)));
        p = recortar(cierre + 1);
      }
      continue;
    }
    // The token ends at a blank (a text that begins with one gives an empty token), or with its
    // character whose trimmed text equals the trimmed rest of S. A double quote inside a token is
    // an ordinary character: only a token's first character opens a quoted group.
    std::size_t i = p;
    while (texto[i] != ' ' && i + 1 < fin) ++i;
    const std::size_t largo = texto[i] == ' ' ? i - p : i + 1 - p;
    lista.Add(rtl::Trim(std::string_view(texto).substr(p, largo)));
    p = recortar(p + largo);
  }
  if (leido) S.clear();

  // The conditions ("AND ...") go to S, the one nearest the front last, so it is what S keeps.
  for (int k = lista.Count() - 1; k >= 0; --k) {
    if (rtl::UpperCase(rtl::Copy(lista[k], 1, 3)) == "AND") {
      S = lista[k];
      lista.Delete(k);
    }
  }
}

void DividirVersionFecha(const std::string& versionFecha, std::string& version, std::string& fecha) {
  const std::size_t primero = versionFecha.find(';');
  version = versionFecha.substr(0, primero);
  if (primero == std::string::npos) {
    fecha.clear();
    return;
  }
  const std::size_t segundo = versionFecha.find(';', primero + 1);
  fecha = versionFecha.substr(primero + 1, segundo == std::string::npos ? std::string::npos
                                                                         : segundo - primero - 1);
}

void CrearFormas() {
  ui::Application->CreateForm(DtmNmContr);
  ui::Application->CreateForm(DtmArboles);
  ui::Application->CreateForm(FrmNmPvinc);
  ui::Application->CreateForm(Captura);
  gFrmPrograma = FrmNmPvinc;
}

ui::HWND CargarModulo(ui::HWND handle, const TParametrosCarga& p) {
  using namespace gnnorma;
  gHandleTareas = handle;
  ui::Application->SetHandle(gHandleTareas);
  gStParSrv = p.servidor;
  gStParUsu = p.usuario;
  gStParPas = p.clave;
  gStParEmp = p.empresa;
  gStParHpv = p.parametros;
  gStAliasCnx = p.alias;
  if (!rtl::Trim(gStParHpv).empty()) CargarParametros(gStParHpv);
  gStProtocolo = p.protocolo;
  gStServerGUID = kServerGUID;
  gStServerName = kServerName;
  gStServerGUIDNet = Utf8(kServerGUIDNet);
  gStServerNameNet = Utf8(kServerNameNet);
  gStPublicKeyToken = Utf8(kPublicKeyToken);
  DividirVersionFecha(p.versionFecha, gStVersionCliente, gStFechaCliente);
  CrearFormas();
  return gFrmPrograma->Handle();
}

void DescargarModulo() {
  if (FrmNmPvinc) {
    FrmNmPvinc->Close();
    gFrmPrograma = nullptr;
    ui::FreeAndNil(FrmNmPvinc);
  }
  if (Captura) ui::FreeAndNil(Captura);
  if (DtmArboles) ui::FreeAndNil(DtmArboles);
  if (DtmNmContr) ui::FreeAndNil(DtmNmContr);
}

// --- the exported entry points ----------------------------------------------------------------

ZHwnd ZModLoadDll(ZHwnd window, ZWideString protocol, ZWideString alias, ZWideString server,
                  ZWideString user, ZWideString password, ZWideString company,
                  ZWideString parameters, ZWideString versionAndDate) {
  return CargarModulo(window, Argumentos(protocol, alias, server, user, password, company,
                                         parameters, versionAndDate));
}

ZHwnd ZModLoadDllW(ZHwnd window, const char16_t* protocol, const char16_t* alias,
                   const char16_t* server, const char16_t* user, const char16_t* password,
                   const char16_t* company, const char16_t* parameters,
                   const char16_t* versionAndDate) {
  return CargarModulo(window, Argumentos(protocol, alias, server, user, password, company,
                                         parameters, versionAndDate));
}

void ZModUnLoadDll(void) { DescargarModulo(); }

ZWideString getServerGuidNet(void) { return Constante(kServerGUIDNet); }
ZWideString getServerNameNet(void) { return Constante(kServerNameNet); }
ZWideString getServerPublicT(void) { return Constante(kPublicKeyToken); }

void getServerGuidNetW(const char16_t** out) {
  if (out) *out = kServerGUIDNet;
}
void getServerNameNetW(const char16_t** out) {
  if (out) *out = kServerNameNet;
}
void getServerPublicTW(const char16_t** out) {
  if (out) *out = kPublicKeyToken;
}

void CambiarAltura(int32_t height) {
  if (gFrmPrograma) gFrmPrograma->CambiarAltura(height);
}

void CambiarTamano(int32_t a, int32_t b) {
  if (gFrmPrograma) gFrmPrograma->CambiarTamano(a, b);
}

void CambiarTamanoW(ZWideString a, ZWideString b) {
  const int ancho = rtl::StrToInt(Texto(a));
  const int alto = rtl::StrToInt(Texto(b));
  CambiarTamano(ancho, alto);
}
