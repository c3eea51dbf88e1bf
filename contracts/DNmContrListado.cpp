// The contract listing's side of the data module: the values its template asks for.
#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"

void TDtmNmContr::frxNmContrGetValue(const std::string& VarName, rtl::Variant& Value) {
  if (VarName == "gStNomProg") Value = FrmNmPvinc->getNombProg();
  if (VarName == "gStCodUsua") Value = FrmNmPvinc->CodiUsua();
}
