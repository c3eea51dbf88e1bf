#pragma once
/*
 * The entry points of the pensioner-contract module (ZNmPvinc.mvqx), as a host loads them with
 * dlopen/dlsym. This header is the whole contract between the two: the module exports these twelve
 * functions with C linkage and nothing else.
 *
 * Texts:
 *  - The W entries take and hand out null-terminated UTF-16 texts (char16_t).
 *  - The other text entries use ZWideString, the host framework's string: a UTF-16 buffer and its
 *    length in code units, passed by value. The caller owns what it passes in, for the call only;
 *    the module copies what it keeps. A ZWideString the module hands out points at the module's own
 *    constant, null-terminated text, valid while the module is loaded; the caller never frees it.
 *    {NULL, 0} is the empty text.
 *  - A null char16_t pointer passed in is the empty text.
 *
 * Calling conventions: the product distinguishes the platform's standard convention (W entries)
 * from the host framework's own; on this platform both are the C convention, so nothing is marked.
 *
 * Errors: the entries catch nothing. A failure while loading, or a CambiarTamanoW text that is not
 * an integer, leaves the entry as a C++ exception derived from rtl::Exception (the host is a C++
 * program of the same platform and catches it).
 */
#include <stdint.h>

#ifdef __cplusplus
#define ZN_MODULE_CDECL extern "C"
#else
#include <uchar.h>
#define ZN_MODULE_CDECL extern
#endif

#if defined(__GNUC__)
#define ZN_MODULE_EXPORT __attribute__((visibility("default")))
#else
#define ZN_MODULE_EXPORT
#endif

#define ZN_MODULE_ENTRY ZN_MODULE_CDECL ZN_MODULE_EXPORT

/* A window handle of the platform's handle table (ui::HWND). */
typedef intptr_t ZHwnd;

/* The host framework's string: UTF-16 code units and their count (no terminator required). */
typedef struct ZWideString {
  const char16_t* data;
  int32_t length;
} ZWideString;

/* Loads the module: writes the login globals, splits the parameter string, creates the module's
 * instances and answers the contract form's window handle. versionAndDate is "version;date". */
ZN_MODULE_ENTRY ZHwnd ZModLoadDll(ZHwnd window, ZWideString protocol, ZWideString alias,
                                  ZWideString server, ZWideString user, ZWideString password,
                                  ZWideString company, ZWideString parameters,
                                  ZWideString versionAndDate);
/* ZModLoadDll with null-terminated UTF-16 texts. */
ZN_MODULE_ENTRY ZHwnd ZModLoadDllW(ZHwnd window, const char16_t* protocol, const char16_t* alias,
                                   const char16_t* server, const char16_t* user,
                                   const char16_t* password, const char16_t* company,
                                   const char16_t* parameters, const char16_t* versionAndDate);
/* Closes and frees the module's instances; a second call does nothing. */
ZN_MODULE_ENTRY void ZModUnLoadDll(void);

/* The application server's identity; no load needed. */
ZN_MODULE_ENTRY ZWideString getServerGuidNet(void);
ZN_MODULE_ENTRY ZWideString getServerNameNet(void);
ZN_MODULE_ENTRY ZWideString getServerPublicT(void);
/* The same texts: *out receives the address of the module's constant (a null out is ignored). */
ZN_MODULE_ENTRY void getServerGuidNetW(const char16_t** out);
ZN_MODULE_ENTRY void getServerNameNetW(const char16_t** out);
ZN_MODULE_ENTRY void getServerPublicTW(const char16_t** out);

/* Resizing the loaded module's form; nothing happens while no module form exists. */
ZN_MODULE_ENTRY void CambiarAltura(int32_t height);
ZN_MODULE_ENTRY void CambiarTamano(int32_t a, int32_t b);
/* CambiarTamano with both values as integer texts; both are converted before anything is resized. */
ZN_MODULE_ENTRY void CambiarTamanoW(ZWideString a, ZWideString b);

/* Pointer types for dlsym. */
typedef ZHwnd (*ZModLoadDllFn)(ZHwnd, ZWideString, ZWideString, ZWideString, ZWideString,
                               ZWideString, ZWideString, ZWideString, ZWideString);
typedef ZHwnd (*ZModLoadDllWFn)(ZHwnd, const char16_t*, const char16_t*, const char16_t*,
                                const char16_t*, const char16_t*, const char16_t*,
                                const char16_t*, const char16_t*);
typedef void (*ZModUnLoadDllFn)(void);
typedef ZWideString (*ZServerTextFn)(void);
typedef void (*ZServerTextWFn)(const char16_t**);
typedef void (*CambiarAlturaFn)(int32_t);
typedef void (*CambiarTamanoFn)(int32_t, int32_t);
typedef void (*CambiarTamanoWFn)(ZWideString, ZWideString);
