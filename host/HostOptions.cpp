/*
 * Reads the host's command line into a THostOptions and supplies the Spanish usage text. Flags are
 * tested first, then a table ties each option that takes a value to the string field it fills. An
 * option that is not given leaves its field as THostOptions starts it, and a repeated one keeps
 * the last value. Bad input raises EUsage.
 */
#include "host/HostOptions.h"

namespace host {

THostOptions ParseHostOptions(const std::vector<std::string>& args) {
  THostOptions o;
  // The pointer to member lets one loop fill any string field, so a new option with a value needs
  // only a table row and a line in HostUsage.
  struct TValued {
    const char* name;
    std::string THostOptions::*field;
  };
  const TValued valued[] = {
      {"--database", &THostOptions::database},   {"--user", &THostOptions::user},
      {"--password-file", &THostOptions::passwordFile}, {"--module", &THostOptions::module},
      {"--script", &THostOptions::script},       {"--params", &THostOptions::parameters},
      {"--screenshot", &THostOptions::screenshot}, {"--locale", &THostOptions::locale},
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      // Parsing goes on after help, so a wrong option later in the line still raises EUsage.
      o.help = true;
      continue;
    }
    if (a == "--window") {
      o.window = true;
      continue;
    }
    bool known = false;
    for (const TValued& v : valued) {
      if (a != v.name) continue;
      if (i + 1 >= args.size()) throw EUsage(a + " necesita un valor");
      // Advancing i consumes the value, so it is not read as an option. In --script - --window,
      // the dash goes into script and the loop resumes at --window.
      o.*v.field = args[++i];
      known = true;
      break;
    }
    if (!known) throw EUsage("opción desconocida: " + a);
  }
  return o;
}

std::string HostUsage() {
  return "uso: zn-host [--database ARCHIVO] [--user USUARIO --password-file ARCHIVO]\n"
         "               [--module ARCHIVO.mvqx] [--params TEXTO] [--script ARCHIVO|-]\n"
         "               [--window] [--screenshot ARCHIVO.png] [--locale NOMBRE]\n"
         "  --database       la base de datos SQLite (por omisión, data/demo.sqlite, la de demostración)\n"
         "  --user           el usuario; la contraseña, en la primera línea de --password-file\n"
         "                   (sin ellos, en la base de demostración entra el usuario de demo.settings)\n"
         "  --module         el módulo que se carga (por omisión, ZNmPvinc.mvqx junto al programa)\n"
         "  --params         el texto de parámetros libres que recibe el módulo\n"
         "  --script         ejecuta el guion sin ventana (- para la entrada estándar)\n"
         "  --window         con --script, el guion actúa sobre la ventana: pulsa teclas y botones\n"
         "                   del ratón en sus controles (fuera de pantalla, salvo QT_QPA_PLATFORM)\n"
         "  --screenshot     guarda una imagen de la ventana en el archivo PNG y termina; con --script,\n"
         "                   la imagen de cómo deja la pantalla el guion (el guion la hace con snap)\n"
         "  --locale         la configuración regional de los separadores de números, moneda y\n"
         "                   fechas, p. ej. es_CO.UTF-8 (por omisión, la del entorno: LC_ALL,\n"
         "                   LC_NUMERIC, LC_MONETARY, LC_TIME, LANG)\n";
}

}  // namespace host
