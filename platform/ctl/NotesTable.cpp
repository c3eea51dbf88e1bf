/*
 * Reads, adds and deletes the notes in gn_notas through server_. A record is identified by
 * company, form name and key value, and its notes are numbered within that key. KeyParams supplies
 * these three parameters to every statement, so their names must match the placeholders in the
 * SQL.
 */
#include "ctl/NotesTable.h"

#include "db/Connection.h"
#include "rtl/SysUtils.h"

namespace ctl {
namespace {

constexpr const char* kProvider = "DtsPTemporal";

std::vector<db::ParamValue> KeyParams(const TNotasClave& c) {
  return {{"pcodempr", db::TFieldType::SmallInt, rtl::Variant(c.empresa)},
          {"pnomform", db::TFieldType::String, rtl::Variant(c.forma)},
          {"pvalllav", db::TFieldType::String, rtl::Variant(c.llave)}};
}

}  // namespace

std::vector<TNota> TNotesTable::Leer(const TNotasClave& clave) const {
  auto rs = server_.Fetch(kProvider,
                          "select rmt_nota, tex_nota, ind_aler, act_usua, act_hora from gn_notas\r\n"
                          "where cod_empr = :pcodempr and nom_form = :pnomform and val_llav = :pvalllav\r\n"
                          "order by rmt_nota\r\n",
                          KeyParams(clave));
  std::vector<TNota> out;
  for (const auto& row : rs.Rows()) {
    TNota n;
    n.numero = row[0].IsNull() ? 0 : row[0].AsInteger();
    n.texto = rtl::VarToStr(row[1]);
    // Only "S" marks an alert; null or another value reads as a plain note.
    n.alerta = rtl::VarToStr(row[2]) == "S";
    n.usuario = rtl::TrimRight(rtl::VarToStr(row[3]));
    // A missing time leaves hora at its default.
    if (!row[4].IsEmptyOrNull()) n.hora = row[4].AsDateTime();
    out.push_back(std::move(n));
  }
  return out;
}

void TNotesTable::Agregar(const TNotasClave& clave, const std::string& texto, bool alerta, const std::string& usuario) {
  auto params = KeyParams(clave);
  params.push_back({"ptexnota", db::TFieldType::String, rtl::Variant(texto)});
  params.push_back({"pindaler", db::TFieldType::String, rtl::Variant(std::string(alerta ? "S" : "N"))});
  params.push_back({"pactusua", db::TFieldType::String, rtl::Variant(usuario)});
  params.push_back({"pacthora", db::TFieldType::DateTime, rtl::Variant(rtl::Now())});
  // The number is computed in the insert itself: notes 1, 2 and 5 give 6. Without a group by, max
  // returns one row even when no note matches, so coalesce makes the first note 1. Deleting the
  // highest note frees its number for the next one.
  server_.Execute(kProvider,
                  "insert into gn_notas (cod_empr, nom_form, val_llav, rmt_nota, tex_nota, ind_aler, act_usua, act_hora)\r\n"
                  "select :pcodempr, :pnomform, :pvalllav, coalesce(max(rmt_nota), 0) + 1, :ptexnota, :pindaler,\r\n"
                  "       :pactusua, :pacthora\r\n"
                  "from gn_notas where cod_empr = :pcodempr and nom_form = :pnomform and val_llav = :pvalllav\r\n",
                  params);
}

void TNotesTable::Eliminar(const TNotasClave& clave, int numero) {
  auto params = KeyParams(clave);
  params.push_back({"prmtnota", db::TFieldType::Integer, rtl::Variant(numero)});
  // The full key is needed beside the number, since other records have notes with the same
  // numbers. A number that no longer exists matches no row.
  server_.Execute(kProvider,
                  "delete from gn_notas\r\n"
                  "where cod_empr = :pcodempr and nom_form = :pnomform and val_llav = :pvalllav\r\n"
                  "and rmt_nota = :prmtnota\r\n",
                  params);
}

}  // namespace ctl
