-- Demo data: two companies a person can work with. Texts are Spanish, dates are stored
-- as 'yyyy-mm-dd hh:nn:ss'. The demo user's password hash is set by zn-dbtool, never here.

INSERT INTO gn_empre (COD_EMPR, INI_EMPR, NOM_EMPR, BMP_REPO, NIT_EMPR, PAI_EMPR) VALUES
  (1, 'ANDINA', 'INDUSTRIAS ANDINAS DEL VALLE S.A.', NULL, 860123456.0, 169),
  (2, 'CAFETERA', 'COOPERATIVA CAFETERA DEL SUR', NULL, 900654321.0, 169);

INSERT INTO gn_tipus (tip_usua, nom_tipu) VALUES
  ('A', 'ADMINISTRADOR'),
  ('U', 'USUARIO DE NOMINA'),
  ('C', 'CONSULTA');

INSERT INTO gn_usuar (cod_usua, nom_usua, tip_usua, cod_empr, cla_usua, ind_acti) VALUES
  ('DEMO', 'USUARIO DE DEMOSTRACION', 'A', 1, NULL, 'A');

INSERT INTO gn_uempr (cod_usua, cod_empr) VALUES
  ('DEMO', 1),
  ('DEMO', 2);

INSERT INTO gn_progr (cod_prog, nom_prog, rut_prog) VALUES
  ('ZNmTurno', 'TURNOS', 'modulos/znmturno'),
  ('ZNmGrtur', 'GRUPOS DE TURNOS', 'modulos/znmgrtur'),
  ('ZGnCCost', 'CENTROS DE COSTO', 'modulos/zgnccost'),
  ('ZNmCentp', 'CENTROS DE TRABAJO', 'modulos/znmcentp'),
  ('ZNmTnomi', 'CLASES DE NOMINA', 'modulos/znmtnomi'),
  ('ZNmGprot', 'GRUPOS DE PROTOTIPOS', 'modulos/znmgprot'),
  ('ZNmEscar', 'ESTADOS DE CARGO', 'modulos/znmescar'),
  ('ZBiArbol', 'ARBOLES ORGANIZACIONALES', 'modulos/zbiarbol'),
  ('ZNmMdeja', 'MOTIVOS DE RETIRO', 'modulos/znmmdeja'),
  ('ZNmcuent', 'CUENTAS', 'modulos/znmcuent'),
  ('ZNmHsuel', 'HISTORICO DE SUELDOS', 'modulos/znmhsuel'),
  ('ZBiCargo', 'CARGOS', 'modulos/zbicargo'),
  ('ZBiEmple', 'EMPLEADOS', 'modulos/zbiemple'),
  ('ZNmPvinc', 'CONTRATOS DE PENSIONADOS', 'modulos/znmpvinc');

INSERT INTO gn_tuspr (tip_usua, cod_prog, per_ejec) VALUES
  ('A', 'ZNmTurno', 'S'),
  ('U', 'ZNmTurno', 'S'),
  ('C', 'ZNmTurno', 'N'),
  ('A', 'ZNmGrtur', 'S'),
  ('U', 'ZNmGrtur', 'S'),
  ('C', 'ZNmGrtur', 'N'),
  ('A', 'ZGnCCost', 'S'),
  ('U', 'ZGnCCost', 'N'),
  ('C', 'ZGnCCost', 'N'),
  ('A', 'ZNmCentp', 'S'),
  ('U', 'ZNmCentp', 'S'),
  ('C', 'ZNmCentp', 'N'),
  ('A', 'ZNmTnomi', 'S'),
  ('U', 'ZNmTnomi', 'S'),
  ('C', 'ZNmTnomi', 'N'),
  ('A', 'ZNmGprot', 'S'),
  ('U', 'ZNmGprot', 'N'),
  ('C', 'ZNmGprot', 'N'),
  ('A', 'ZNmEscar', 'S'),
  ('U', 'ZNmEscar', 'N'),
  ('C', 'ZNmEscar', 'N'),
  ('A', 'ZBiArbol', 'S'),
  ('U', 'ZBiArbol', 'N'),
  ('C', 'ZBiArbol', 'N'),
  ('A', 'ZNmMdeja', 'S'),
  ('U', 'ZNmMdeja', 'N'),
  ('C', 'ZNmMdeja', 'N'),
  ('A', 'ZNmcuent', 'S'),
  ('U', 'ZNmcuent', 'N'),
  ('C', 'ZNmcuent', 'N'),
  ('A', 'ZNmHsuel', 'S'),
  ('U', 'ZNmHsuel', 'S'),
  ('C', 'ZNmHsuel', 'N'),
  ('A', 'ZBiCargo', 'S'),
  ('U', 'ZBiCargo', 'N'),
  ('C', 'ZBiCargo', 'N'),
  ('A', 'ZBiEmple', 'S'),
  ('U', 'ZBiEmple', 'S'),
  ('C', 'ZBiEmple', 'N'),
  ('A', 'ZNmPvinc', 'S'),
  ('U', 'ZNmPvinc', 'S'),
  ('C', 'ZNmPvinc', 'N');

INSERT INTO nm_pectr (cod_usua, PER_MODS, PER_VIES, PER_MOD1, PER_VIE1, PER_MOD2, PER_VIE2, PER_MOD3, PER_VIE3) VALUES
  ('DEMO', 'S', 'S', 'S', 'S', 'S', 'S', 'N', 'S');

INSERT INTO nm_turno (cod_empr, cod_turn, nom_turn) VALUES
  (1, 1, 'DIURNO'),
  (1, 2, 'NOCTURNO'),
  (1, 3, 'MIXTO');

INSERT INTO nm_grtur (cod_empr, cod_gtur, nom_gtur) VALUES
  (1, 1, 'GRUPO A'),
  (1, 2, 'GRUPO B');

INSERT INTO nm_escar (cod_empr, cod_esca, nom_esca, afe_nomi) VALUES
  (1, 'ACT', 'ACTIVO', 'S'),
  (1, 'VAC', 'EN VACACIONES', 'S'),
  (1, 'LIC', 'LICENCIA NO REMUNERADA', 'N'),
  (1, 'PEN', 'PENSIONADO', 'S');

INSERT INTO nm_mdeja (cod_empr, cod_mdej, nom_mdej) VALUES
  (1, '1001', 'RETIRO VOLUNTARIO'),
  (1, '1002', 'FALLECIMIENTO DEL PENSIONADO'),
  (1, '1003', 'SUSPENSION DE LA MESADA'),
  (1, '2001', 'TRASLADO DE DEPENDENCIA');

INSERT INTO gn_ccost (cod_empr, cod_ccos, nom_ccos, ind_acti) VALUES
  (1, 10, 'ADMINISTRACION', 'A'),
  (1, 20, 'PRODUCCION', 'A'),
  (1, 30, 'VENTAS', 'A'),
  (1, 90, 'CENTRO CERRADO EN 2020', NULL);

INSERT INTO nm_centp (cod_empr, cod_cenp, nom_cenp) VALUES
  (1, 1, 'SEDE PRINCIPAL'),
  (1, 2, 'PLANTA NORTE'),
  (1, 3, 'OFICINA REGIONAL');

INSERT INTO nm_tnomi (cod_empr, cod_tnom, nom_tnom) VALUES
  (1, 1, 'NOMINA MENSUAL'),
  (1, 2, 'NOMINA QUINCENAL'),
  (1, 3, 'NOMINA DE PENSIONADOS');

INSERT INTO nm_gprot (cod_empr, cod_gpro, nom_gpro) VALUES
  (1, 1, 'PROTOTIPO GENERAL'),
  (1, 2, 'PROTOTIPO PENSIONADOS');

INSERT INTO nm_varia (COD_EMPR, COD_VARI, NOM_VARI) VALUES
  (1, 'DIASVAC', 'DIAS DE VACACIONES'),
  (1, 'HIJOS', 'NUMERO DE HIJOS'),
  (1, 'BANCO', 'BANCO DE PAGO'),
  (1, 'CUENTA', 'CUENTA BANCARIA'),
  (1, 'EPS', 'ENTIDAD DE SALUD');

INSERT INTO nm_conce (cod_empr, cod_conc, nom_conc, abr_conc) VALUES
  (1, 1, 'SUELDO BASICO', 'SUELDO'),
  (1, 110, 'GASTOS DE REPRESENTACION', 'GASTOS'),
  (1, 120, 'PRIMA TECNICA', 'PRI.TEC'),
  (1, 130, 'PRIMA DE ANTIGUEDAD', 'PRI.ANT'),
  (1, 140, 'AUXILIO DE TRANSPORTE', 'AUX.TRA');

INSERT INTO nm_turno (cod_empr, cod_turn, nom_turn) VALUES
  (2, 1, 'DIURNO'),
  (2, 2, 'FIN DE SEMANA');

INSERT INTO nm_grtur (cod_empr, cod_gtur, nom_gtur) VALUES
  (2, 1, 'GRUPO A'),
  (2, 2, 'GRUPO B');

INSERT INTO nm_escar (cod_empr, cod_esca, nom_esca, afe_nomi) VALUES
  (2, 'ACT', 'ACTIVO', 'S'),
  (2, 'VAC', 'EN VACACIONES', 'S'),
  (2, 'LIC', 'LICENCIA NO REMUNERADA', 'N'),
  (2, 'PEN', 'PENSIONADO', 'S');

INSERT INTO nm_mdeja (cod_empr, cod_mdej, nom_mdej) VALUES
  (2, '1001', 'RETIRO VOLUNTARIO'),
  (2, '1002', 'FALLECIMIENTO DEL PENSIONADO'),
  (2, '1003', 'SUSPENSION DE LA MESADA'),
  (2, '2001', 'TRASLADO DE DEPENDENCIA');

INSERT INTO gn_ccost (cod_empr, cod_ccos, nom_ccos, ind_acti) VALUES
  (2, 10, 'ADMINISTRACION', 'A'),
  (2, 20, 'PRODUCCION', 'A'),
  (2, 30, 'VENTAS', 'A'),
  (2, 90, 'CENTRO CERRADO EN 2020', NULL);

INSERT INTO nm_centp (cod_empr, cod_cenp, nom_cenp) VALUES
  (2, 1, 'SEDE PRINCIPAL'),
  (2, 2, 'PLANTA NORTE'),
  (2, 3, 'OFICINA REGIONAL');

INSERT INTO nm_tnomi (cod_empr, cod_tnom, nom_tnom) VALUES
  (2, 1, 'NOMINA MENSUAL'),
  (2, 2, 'NOMINA QUINCENAL'),
  (2, 3, 'NOMINA DE PENSIONADOS');

INSERT INTO nm_gprot (cod_empr, cod_gpro, nom_gpro) VALUES
  (2, 1, 'PROTOTIPO GENERAL'),
  (2, 2, 'PROTOTIPO PENSIONADOS');

INSERT INTO nm_varia (COD_EMPR, COD_VARI, NOM_VARI) VALUES
  (2, 'DIASVAC', 'DIAS DE VACACIONES'),
  (2, 'HIJOS', 'NUMERO DE HIJOS'),
  (2, 'BANCO', 'BANCO DE PAGO'),
  (2, 'CUENTA', 'CUENTA BANCARIA'),
  (2, 'EPS', 'ENTIDAD DE SALUD');

INSERT INTO nm_conce (cod_empr, cod_conc, nom_conc, abr_conc) VALUES
  (2, 1, 'SUELDO BASICO', 'SUELDO'),
  (2, 110, 'GASTOS DE REPRESENTACION', 'GASTOS'),
  (2, 120, 'PRIMA TECNICA', 'PRI.TEC'),
  (2, 130, 'PRIMA DE ANTIGUEDAD', 'PRI.ANT'),
  (2, 140, 'AUXILIO DE TRANSPORTE', 'AUX.TRA');

INSERT INTO nm_parco (cod_empr, cod_con1, cod_con2, cod_con3) VALUES
  (1, 110, 120, 130),
  (2, 110, 140, 130);

INSERT INTO bi_cargo (cod_carg, nom_carg, sue_basi, sue_maxi, cod_empr, gra_carg, esc_carg, gas_repr, pri_tecn, pri_anti, num_carg, num_ocup, act_usua, act_hora, act_esta, ind_acti) VALUES
  ('GER01', 'GERENTE GENERAL', 9500000.0, 0.0, 1, 'G1', 'A', 950000.0, 475000.0, 190000.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'A'),
  ('ANA01', 'ANALISTA DE NOMINA', 2800000.0, 3500000.0, 1, 'G1', 'A', 280000.0, 140000.0, 56000.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'A'),
  ('AUX01', 'AUXILIAR ADMINISTRATIVO', 1450000.0, 0.0, 1, 'G1', 'A', 145000.0, 72500.0, 29000.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'A'),
  ('OPE01', 'OPERARIO DE PLANTA', 1300000.0, 0.0, 1, 'G1', 'A', 130000.0, 65000.0, 26000.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'A'),
  ('CON01', 'CONTADOR', 4200000.0, 0.0, 1, 'G1', 'A', 420000.0, 210000.0, 84000.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'A'),
  ('PEN01', 'PENSIONADO DE JUBILACION', 0.0, 0.0, 1, 'G1', 'A', 0.0, 0.0, 0.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'A'),
  ('SEC01', 'SECRETARIA EJECUTIVA', 1900000.0, 0.0, 1, 'G1', 'A', 190000.0, 95000.0, 38000.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'I'),
  ('DIR01', 'DIRECTOR', 6800000.0, 0.0, 2, 'G1', 'A', 680000.0, 340000.0, 136000.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'A'),
  ('TEC01', 'TECNICO AGRICOLA', 1700000.0, 2200000.0, 2, 'G1', 'A', 170000.0, 85000.0, 34000.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'A'),
  ('PEN01', 'PENSIONADO', 0.0, 0.0, 2, 'G1', 'A', 0.0, 0.0, 0.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'A'),
  ('MEN01', 'MENSAJERO', 1160000.0, 0.0, 2, 'G1', 'A', 116000.0, 58000.0, 23200.0, 1, 1, 'DEMO', '2024-01-15 08:30:00', 'A', 'I');

INSERT INTO bi_emple (cod_empr, cod_empl, ape_empl, nom_empl, cod_inte, TIP_DOCU, PAI_RESI, DTO_RESI, MPI_RESI, PAG_EXTE, SEX_EMPL, FEC_NACI, PAI_NACI, DTO_NACI, MPI_NACI, FEC_FALL) VALUES
  (1, 10007920.0, 'RAMIREZ MORENO', 'LUZ', 'I0001', 'C', 169, 11, 1, 'N', 'F', '1943-02-02 00:00:00', 169, 11, 1, NULL),
  (1, 10015840.0, 'MORENO OSORIO', 'JAIME', 'I0002', 'C', 169, 11, 1, 'N', 'M', '1946-03-03 00:00:00', 169, 11, 1, NULL),
  (1, 10023760.0, 'RIOS SANCHEZ', 'CECILIA', 'I0003', 'C', 169, 11, 1, 'N', 'F', '1949-04-04 00:00:00', 169, 5, 1, NULL),
  (1, 10031680.0, 'CORTES MUÑOZ', 'RAMON', 'I0004', 'C', 169, 11, 1, 'N', 'M', '1952-05-05 00:00:00', 169, 11, 1, NULL),
  (1, 10039600.0, 'PEREZ CORTES', 'ESPERANZA', 'I0005', 'C', 169, 11, 1, 'N', 'F', '1955-06-06 00:00:00', 169, 11, 1, NULL),
  (1, 10047520.0, 'CASTRO FLOREZ', 'JOSE', 'I0006', 'C', 169, 11, 1, 'N', 'M', '1958-07-07 00:00:00', 169, 5, 1, NULL),
  (1, 10055440.0, 'SUAREZ CARDENAS', 'LUZ', 'I0007', 'C', 169, 11, 1, 'N', 'F', '1961-08-08 00:00:00', 169, 11, 1, NULL),
  (1, 10063360.0, 'QUINTERO RODRIGUEZ', 'JAIME', 'I0008', 'C', 169, 11, 1, 'N', 'M', '1964-09-09 00:00:00', 169, 11, 1, NULL),
  (1, 10071280.0, 'LOPEZ CASTRO', 'CECILIA', 'I0009', 'C', 249, 11, 1, 'N', 'F', '1967-10-10 00:00:00', 169, 5, 1, '2023-06-10 00:00:00'),
  (1, 10079200.0, 'DIAZ PEÑA', 'RAMON', 'I0010', 'C', 169, 11, 1, 'N', 'M', '1970-11-11 00:00:00', 169, 11, 1, NULL),
  (1, 10087120.0, 'MUÑOZ GARCIA', 'ESPERANZA', 'I0011', 'C', 169, 11, 1, 'N', 'F', '1973-12-12 00:00:00', 169, 11, 1, NULL),
  (1, 10095040.0, 'ARANGO JIMENEZ', 'JOSE', 'I0012', 'C', 169, 11, 1, 'N', 'M', '1941-01-13 00:00:00', 169, 5, 1, NULL),
  (1, 10102960.0, 'RODRIGUEZ QUINTERO', 'LUZ', 'I0013', 'C', 169, 11, 1, 'N', 'F', '1944-02-14 00:00:00', 169, 11, 1, NULL),
  (1, 10110880.0, 'TORRES RAMIREZ', 'JAIME', 'I0014', 'C', 169, 11, 1, 'N', 'M', '1947-03-15 00:00:00', 169, 11, 1, NULL),
  (1, 10118800.0, 'JIMENEZ ORTIZ', 'CECILIA', 'I0015', 'C', 169, 11, 1, 'N', 'F', '1950-04-16 00:00:00', 169, 5, 1, NULL),
  (1, 10126720.0, 'MEJIA BELTRAN', 'RAMON', 'I0016', 'C', 169, 11, 1, 'N', 'M', '1953-05-17 00:00:00', 169, 11, 1, NULL),
  (1, 10134640.0, 'BELTRAN DIAZ', 'ESPERANZA', 'I0017', 'C', 169, 11, 1, 'N', 'F', '1956-06-18 00:00:00', 169, 11, 1, NULL),
  (1, 10142560.0, 'SANCHEZ RIOS', 'JOSE', 'I0018', 'C', 249, 11, 1, 'N', 'M', '1959-07-19 00:00:00', 169, 5, 1, NULL),
  (1, 10150480.0, 'ROJAS MARTINEZ', 'LUZ', 'I0019', 'C', 169, 11, 1, 'N', 'F', '1962-08-20 00:00:00', 169, 11, 1, NULL),
  (1, 10158400.0, 'CARDENAS ROJAS', 'JAIME', 'I0020', 'C', 169, 11, 1, 'N', 'M', '1965-09-21 00:00:00', 169, 11, 1, NULL),
  (1, 10166320.0, 'VALENCIA ARANGO', 'CECILIA', 'I0021', 'C', 169, 11, 1, 'N', 'F', '1968-10-22 00:00:00', 169, 5, 1, NULL),
  (1, 10174240.0, 'GARCIA PEREZ', 'RAMON', 'I0022', 'C', 169, 11, 1, 'N', 'M', '1971-11-23 00:00:00', 169, 11, 1, NULL),
  (1, 10182160.0, 'VARGAS HERRERA', 'ESPERANZA', 'I0023', 'C', 169, 11, 1, 'N', 'F', '1974-12-24 00:00:00', 169, 11, 1, NULL),
  (1, 10190080.0, 'ORTIZ VALENCIA', 'JOSE', 'I0024', 'C', 169, 11, 1, 'N', 'M', '1942-01-25 00:00:00', 169, 5, 1, NULL),
  (1, 10198000.0, 'OSORIO TORRES', 'LUZ', 'I0025', 'C', 169, 11, 1, 'N', 'F', '1945-02-26 00:00:00', 169, 11, 1, NULL),
  (1, 10205920.0, 'MARTINEZ SUAREZ', 'JAIME', 'I0026', 'C', 169, 11, 1, 'N', 'M', '1948-03-27 00:00:00', 169, 11, 1, NULL),
  (1, 10213840.0, 'FLOREZ GOMEZ', 'CECILIA', 'I0027', 'C', 249, 11, 1, 'N', 'F', '1951-04-01 00:00:00', 169, 5, 1, NULL),
  (1, 10221760.0, 'HERRERA VARGAS', 'RAMON', 'I0028', 'C', 169, 11, 1, 'N', 'M', '1954-05-02 00:00:00', 169, 11, 1, NULL),
  (1, 10229680.0, 'PEÑA MEJIA', 'ESPERANZA', 'I0029', 'C', 169, 11, 1, 'N', 'F', '1957-06-03 00:00:00', 169, 11, 1, NULL),
  (1, 10237600.0, 'GOMEZ LOPEZ', 'JOSE', 'I0030', 'C', 169, 11, 1, 'N', 'M', '1960-07-04 00:00:00', 169, 5, 1, NULL),
  (1, 10245520.0, 'RAMIREZ MORENO', 'LUZ', 'I0031', 'C', 169, 11, 1, 'N', 'F', '1963-08-05 00:00:00', 169, 11, 1, NULL),
  (1, 10253440.0, 'MORENO OSORIO', 'JAIME', 'I0032', 'C', 169, 11, 1, 'N', 'M', '1966-09-06 00:00:00', 169, 11, 1, NULL),
  (2, 10261360.0, 'RIOS SANCHEZ', 'CECILIA', 'I0033', 'C', 169, 11, 1, 'N', 'F', '1969-10-07 00:00:00', 169, 5, 1, NULL),
  (2, 10269280.0, 'CORTES MUÑOZ', 'RAMON', 'I0034', 'C', 169, 11, 1, 'N', 'M', '1972-11-08 00:00:00', 169, 11, 1, NULL),
  (2, 10277200.0, 'PEREZ CORTES', 'ESPERANZA', 'I0035', 'C', 169, 11, 1, 'N', 'F', '1940-12-09 00:00:00', 169, 11, 1, NULL),
  (2, 10285120.0, 'CASTRO FLOREZ', 'JOSE', 'I0036', 'C', 249, 11, 1, 'N', 'M', '1943-01-10 00:00:00', 169, 5, 1, NULL),
  (2, 10293040.0, 'SUAREZ CARDENAS', 'LUZ', 'I0037', 'C', 169, 11, 1, 'N', 'F', '1946-02-11 00:00:00', 169, 11, 1, NULL),
  (2, 10300960.0, 'QUINTERO RODRIGUEZ', 'JAIME', 'I0038', 'C', 169, 11, 1, 'N', 'M', '1949-03-12 00:00:00', 169, 11, 1, NULL),
  (2, 10308880.0, 'LOPEZ CASTRO', 'CECILIA', 'I0039', 'C', 169, 11, 1, 'N', 'F', '1952-04-13 00:00:00', 169, 5, 1, NULL),
  (2, 10316800.0, 'DIAZ PEÑA', 'RAMON', 'I0040', 'C', 169, 11, 1, 'N', 'M', '1955-05-14 00:00:00', 169, 11, 1, NULL),
  (2, 10324720.0, 'MUÑOZ GARCIA', 'ESPERANZA', 'I0041', 'C', 169, 11, 1, 'N', 'F', '1958-06-15 00:00:00', 169, 11, 1, NULL),
  (2, 10332640.0, 'ARANGO JIMENEZ', 'JOSE', 'I0042', 'C', 169, 11, 1, 'N', 'M', '1961-07-16 00:00:00', 169, 5, 1, NULL),
  (2, 10340560.0, 'RODRIGUEZ QUINTERO', 'LUZ', 'I0043', 'C', 169, 11, 1, 'N', 'F', '1964-08-17 00:00:00', 169, 11, 1, NULL),
  (2, 10348480.0, 'TORRES RAMIREZ', 'JAIME', 'I0044', 'C', 169, 11, 1, 'N', 'M', '1967-09-18 00:00:00', 169, 11, 1, NULL),
  (2, 10356400.0, 'JIMENEZ ORTIZ', 'CECILIA', 'I0045', 'C', 249, 11, 1, 'N', 'F', '1970-10-19 00:00:00', 169, 5, 1, NULL),
  (2, 10364320.0, 'MEJIA BELTRAN', 'RAMON', 'I0046', 'C', 169, 11, 1, 'N', 'M', '1973-11-20 00:00:00', 169, 11, 1, NULL);

INSERT INTO gn_arbol (cod_empr, cod_arbo, IDE_ARBO, NOM_ARBO, can_nive, CAP_FIJA, ACT_USUA, ACT_HORA, ACT_ESTA) VALUES
  (1, 1, 'BI', 'ESTRUCTURA ORGANIZACIONAL', 3, 'S', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 2, 'BI', 'ESTRUCTURA POR SEDES', 2, 'N', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 1, 'BI', 'ORGANIGRAMA DE LA COOPERATIVA', 3, 'S', 'DEMO', '2024-01-15 08:30:00', 'A');

INSERT INTO gn_nivel (cod_empr, cod_arbo, ide_arbo, num_nive, cod_nive, nom_nive, act_usua, act_hora, act_esta) VALUES
  (1, 1, 'BI', 1, 0, 'GERENCIA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 2, 0, 'AREA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 3, 0, 'SECCION', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 1, 1, 'GERENCIA GENERAL', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 1, 2, 'GERENCIA ADMINISTRATIVA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 1, 3, 'GERENCIA DE OPERACIONES', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 2, 1, 'TALENTO HUMANO', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 2, 2, 'CONTABILIDAD', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 2, 3, 'TESORERIA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 2, 4, 'PRODUCCION', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 2, 5, 'LOGISTICA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 3, 1, 'NOMINA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 3, 2, 'SELECCION', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 3, 3, 'CUENTAS POR PAGAR', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 3, 4, 'PLANTA NORTE', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 3, 5, 'PLANTA SUR', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 1, 'BI', 3, 6, 'DESPACHOS', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 2, 'BI', 1, 0, 'REGION', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 2, 'BI', 2, 0, 'SEDE', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 2, 'BI', 1, 1, 'REGION ANDINA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 2, 'BI', 1, 2, 'REGION CARIBE', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 2, 'BI', 2, 1, 'BOGOTA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 2, 'BI', 2, 2, 'MEDELLIN', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 2, 'BI', 2, 3, 'BARRANQUILLA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 1, 'BI', 1, 0, 'DIRECCION', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 1, 'BI', 2, 0, 'DEPARTAMENTO', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 1, 'BI', 3, 0, 'GRUPO', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 1, 'BI', 1, 1, 'DIRECCION EJECUTIVA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 1, 'BI', 2, 1, 'ADMINISTRATIVO', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 1, 'BI', 2, 2, 'TECNICO', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 1, 'BI', 3, 1, 'PENSIONES', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 1, 'BI', 3, 2, 'CULTIVOS', 'DEMO', '2024-01-15 08:30:00', 'A');

INSERT INTO gn_anive (cod_empr, rmt_aniv, cod_arbo, ide_arbo, num_nive, cod_nive, rmt_ante, act_usua, act_hora, act_esta) VALUES
  (1, 101, 1, 'BI', 1, 1, 0, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 102, 1, 'BI', 1, 2, 0, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 103, 1, 'BI', 1, 3, 0, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 201, 1, 'BI', 2, 1, 102, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 202, 1, 'BI', 2, 2, 102, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 203, 1, 'BI', 2, 3, 102, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 204, 1, 'BI', 2, 4, 103, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 205, 1, 'BI', 2, 5, 103, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 301, 1, 'BI', 3, 1, 201, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 302, 1, 'BI', 3, 2, 201, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 303, 1, 'BI', 3, 3, 202, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 304, 1, 'BI', 3, 4, 204, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 305, 1, 'BI', 3, 5, 204, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 306, 1, 'BI', 3, 6, 205, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 401, 2, 'BI', 1, 1, 0, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 402, 2, 'BI', 1, 2, 0, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 411, 2, 'BI', 2, 1, 401, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 412, 2, 'BI', 2, 2, 401, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 413, 2, 'BI', 2, 3, 402, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 101, 1, 'BI', 1, 1, 0, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 201, 1, 'BI', 2, 1, 101, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 202, 1, 'BI', 2, 2, 101, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 301, 1, 'BI', 3, 1, 201, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (2, 302, 1, 'BI', 3, 2, 202, 'DEMO', '2024-01-15 08:30:00', 'A');

INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont, tip_cont, tip_remu, por_remu, man_turn, rot_turn, cod_turn, cod_gtur, tip_sala, fec_cont, fec_ingr, fec_venc, tip_rete, ind_sind, cod_carg, cod_esca, cod_cenp, cod_ccos, for_pago, mar_tarj, ind_acti, fec_nomb, res_nomb, fec_pose, res_pose, cod_mdej, res_deja, fec_reso, fec_deja, cod_tnom, cod_gpro, tip_pens, reg_cesa, fec_cesa, fec_vaca, fec_anti, sue_basi, fec_suel, sue_ante, con_fij1, fec_fij1, ant_fij1, con_fij2, fec_fij2, ant_fij2, con_fij3, fec_fij3, ant_fij3, cod_arbo, ide_arbo, cod_niv1, cod_niv2, cod_niv3, cod_niv4, cod_niv5, cod_niv6, cod_niv7, rmt_nive, obs_erva, act_usua, act_hora, act_esta, pen_tipo, cod_pens, pen_comp, est_pens, csr_pamp, POR_RUAF, MOD_PENS, REG_SALA) VALUES
  (1, 10007920.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2005-01-01 00:00:00', '2005-01-01 00:00:00', NULL, '1', 'N', 'GER01', 'ACT', 1, 10, 'C', '0', 'A', '2005-01-01 00:00:00', 'R0100', '2005-01-01 00:00:00', 'P0100', NULL, NULL, NULL, '2005-01-01 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2005-01-01 00:00:00', 9500000.0, '2024-01-01 00:00:00', 8645000.0, 950000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 1, 1, NULL, NULL, NULL, NULL, 301, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'N', NULL, 0, 35.5, 0, 'N'),
  (1, 10015840.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2006-02-02 00:00:00', '2006-02-02 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2006-02-02 00:00:00', 'R0101', '2006-02-02 00:00:00', 'P0101', NULL, NULL, '2007-01-20 00:00:00', '2006-02-02 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2006-02-02 00:00:00', 1297000.0, '2024-01-01 00:00:00', 1180270.0, 129700.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 1, 2, NULL, NULL, NULL, NULL, 302, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 101, 2, 'S', 'A', 0, 0.0, 1, 'N'),
  (1, 10023760.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2007-03-03 00:00:00', '2007-03-03 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'P', '2007-03-03 00:00:00', 'R0102', '2007-03-03 00:00:00', 'P0102', NULL, NULL, '2008-01-20 00:00:00', '2007-03-03 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2007-03-03 00:00:00', 1434000.0, '2024-01-01 00:00:00', 1304940.0, 143400.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 2, 3, NULL, NULL, NULL, NULL, 303, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 102, 3, 'N', 'A', 0, 0.0, 2, 'N'),
  (1, 10031680.0, '1', 'F', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2008-04-04 00:00:00', '2008-04-04 00:00:00', '2011-04-04 00:00:00', '1', 'N', 'OPE01', 'ACT', 1, 10, 'C', '0', 'A', '2008-04-04 00:00:00', 'R0103', '2008-04-04 00:00:00', 'P0103', NULL, NULL, NULL, '2008-04-04 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2008-04-04 00:00:00', 1300000.0, '2024-01-01 00:00:00', 1183000.0, 130000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 4, 4, NULL, NULL, NULL, NULL, 304, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'N', NULL, 0, 0.0, 0, 'N'),
  (1, 10039600.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2009-05-05 00:00:00', '2009-05-05 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2009-05-05 00:00:00', 'R0104', '2009-05-05 00:00:00', 'P0104', NULL, NULL, '2010-01-20 00:00:00', '2009-05-05 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2009-05-05 00:00:00', 1708000.0, '2024-01-01 00:00:00', 1554280.0, 170800.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 4, 5, NULL, NULL, NULL, NULL, 305, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 105, 5, 'N', 'A', 0, 0.0, 4, 'N'),
  (1, 10047520.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2010-06-06 00:00:00', '2010-06-06 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'I', '2010-06-06 00:00:00', 'R0105', '2010-06-06 00:00:00', 'P0105', '1001', 'D0005', '2011-01-20 00:00:00', '2010-06-06 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2010-06-06 00:00:00', 1845000.0, '2024-01-01 00:00:00', 1678950.0, 184500.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 5, 6, NULL, NULL, NULL, NULL, 306, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 110, 6, 'S', 'A', 0, 35.5, 5, 'N'),
  (1, 10047520.0, '2', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2014-02-01 00:00:00', '2014-02-01 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'P', '2014-02-01 00:00:00', 'R0105', '2014-02-01 00:00:00', 'P0105', NULL, NULL, '2011-01-20 00:00:00', '2014-02-01 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2010-06-06 00:00:00', 1845000.0, '2024-01-01 00:00:00', 1678950.0, 184500.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 5, 6, NULL, NULL, NULL, NULL, 306, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 110, 6, 'S', 'A', 0, 35.5, 5, 'N'),
  (1, 10055440.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2011-07-07 00:00:00', '2011-07-07 00:00:00', NULL, '1', 'N', 'GER01', 'ACT', 1, 10, 'C', '0', 'A', '2011-07-07 00:00:00', 'R0106', '2011-07-07 00:00:00', 'P0106', NULL, NULL, NULL, '2011-07-07 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2011-07-07 00:00:00', 9500000.0, '2024-01-01 00:00:00', 8645000.0, 950000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 1, 1, NULL, NULL, NULL, NULL, 301, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'N', NULL, 0, 0.0, 0, 'N'),
  (1, 10063360.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2012-08-08 00:00:00', '2012-08-08 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2012-08-08 00:00:00', 'R0107', '2012-08-08 00:00:00', 'P0107', NULL, NULL, '2013-01-20 00:00:00', '2012-08-08 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2012-08-08 00:00:00', 2119000.0, '2024-01-01 00:00:00', 1928290.0, 211900.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 1, 2, NULL, NULL, NULL, NULL, 302, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 120, 8, 'N', 'A', 0, 0.0, 7, 'N'),
  (1, 10071280.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2013-09-09 00:00:00', '2013-09-09 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'P', '2013-09-09 00:00:00', 'R0108', '2013-09-09 00:00:00', 'P0108', NULL, NULL, '2014-01-20 00:00:00', '2013-09-09 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2013-09-09 00:00:00', 2256000.0, '2024-01-01 00:00:00', 2052960.0, 225600.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 2, 3, NULL, NULL, NULL, NULL, 303, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 121, 9, 'N', 'A', 0, 0.0, 8, 'N'),
  (1, 10079200.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2014-10-10 00:00:00', '2014-10-10 00:00:00', NULL, '1', 'N', 'OPE01', 'ACT', 1, 10, 'C', '0', 'A', '2014-10-10 00:00:00', 'R0109', '2014-10-10 00:00:00', 'P0109', NULL, NULL, NULL, '2014-10-10 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2014-10-10 00:00:00', 1300000.0, '2024-01-01 00:00:00', 1183000.0, 130000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 4, 4, NULL, NULL, NULL, NULL, 304, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'S', NULL, 0, 0.0, 0, 'N'),
  (1, 10087120.0, '1', 'F', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2015-11-11 00:00:00', '2015-11-11 00:00:00', '2018-11-11 00:00:00', '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2015-11-11 00:00:00', 'R0110', '2015-11-11 00:00:00', 'P0110', NULL, NULL, '2016-01-20 00:00:00', '2015-11-11 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2015-11-11 00:00:00', 2530000.0, '2024-01-01 00:00:00', 2302300.0, 253000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 4, 5, NULL, NULL, NULL, NULL, 305, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 11, 'N', 'A', 0, 35.5, 1, 'N'),
  (1, 10095040.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2016-12-12 00:00:00', '2016-12-12 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'I', '2016-12-12 00:00:00', 'R0111', '2016-12-12 00:00:00', 'P0111', '1001', 'D0011', '2017-01-20 00:00:00', '2016-12-12 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2016-12-12 00:00:00', 2667000.0, '2024-01-01 00:00:00', 2426970.0, 266700.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 5, 6, NULL, NULL, NULL, NULL, 306, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 101, 12, 'N', 'A', 0, 0.0, 2, 'N'),
  (1, 10095040.0, '2', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2020-02-01 00:00:00', '2020-02-01 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'P', '2020-02-01 00:00:00', 'R0111', '2020-02-01 00:00:00', 'P0111', NULL, NULL, '2017-01-20 00:00:00', '2020-02-01 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2016-12-12 00:00:00', 2667000.0, '2024-01-01 00:00:00', 2426970.0, 266700.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 5, 6, NULL, NULL, NULL, NULL, 306, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 101, 12, 'N', 'A', 0, 0.0, 2, 'N'),
  (1, 10102960.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2017-01-13 00:00:00', '2017-01-13 00:00:00', NULL, '1', 'N', 'GER01', 'ACT', 1, 10, 'C', '0', 'A', '2017-01-13 00:00:00', 'R0112', '2017-01-13 00:00:00', 'P0112', NULL, NULL, NULL, '2017-01-13 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2017-01-13 00:00:00', 9500000.0, '2024-01-01 00:00:00', 8645000.0, 950000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 1, 1, NULL, NULL, NULL, NULL, 301, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'N', NULL, 0, 0.0, 0, 'N'),
  (1, 10110880.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2018-02-14 00:00:00', '2018-02-14 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2018-02-14 00:00:00', 'R0113', '2018-02-14 00:00:00', 'P0113', NULL, NULL, '2019-01-20 00:00:00', '2018-02-14 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2018-02-14 00:00:00', 2941000.0, '2024-01-01 00:00:00', 2676310.0, 294100.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 1, 2, NULL, NULL, NULL, NULL, 302, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 103, 2, 'S', 'A', 0, 0.0, 4, 'N'),
  (1, 10118800.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2019-03-15 00:00:00', '2019-03-15 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'P', '2019-03-15 00:00:00', 'R0114', '2019-03-15 00:00:00', 'P0114', NULL, NULL, '2020-01-20 00:00:00', '2019-03-15 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2019-03-15 00:00:00', 3078000.0, '2024-01-01 00:00:00', 2800980.0, 307800.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 2, 3, NULL, NULL, NULL, NULL, 303, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 105, 3, 'N', 'A', 0, 0.0, 5, 'N'),
  (1, 10126720.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2005-04-16 00:00:00', '2005-04-16 00:00:00', NULL, '1', 'N', 'OPE01', 'ACT', 1, 10, 'C', '0', 'A', '2005-04-16 00:00:00', 'R0115', '2005-04-16 00:00:00', 'P0115', NULL, NULL, NULL, '2005-04-16 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2005-04-16 00:00:00', 1300000.0, '2024-01-01 00:00:00', 1183000.0, 130000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 4, 4, NULL, NULL, NULL, NULL, 304, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'N', NULL, 0, 35.5, 0, 'N'),
  (1, 10134640.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2006-05-17 00:00:00', '2006-05-17 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2006-05-17 00:00:00', 'R0116', '2006-05-17 00:00:00', 'P0116', NULL, NULL, '2007-01-20 00:00:00', '2006-05-17 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2006-05-17 00:00:00', 3352000.0, '2024-01-01 00:00:00', 3050320.0, 335200.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 4, 5, NULL, NULL, NULL, NULL, 305, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 115, 5, 'N', 'A', 0, 0.0, 7, 'N'),
  (1, 10142560.0, '1', 'F', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2007-06-18 00:00:00', '2007-06-18 00:00:00', '2010-06-18 00:00:00', '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'P', '2007-06-18 00:00:00', 'R0117', '2007-06-18 00:00:00', 'P0117', NULL, NULL, '2008-01-20 00:00:00', '2007-06-18 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2007-06-18 00:00:00', 3489000.0, '2024-01-01 00:00:00', 3174990.0, 348900.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 5, 6, NULL, NULL, NULL, NULL, 306, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 120, 6, 'S', 'A', 0, 0.0, 8, 'N'),
  (1, 10150480.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2008-07-19 00:00:00', '2008-07-19 00:00:00', NULL, '1', 'N', 'GER01', 'ACT', 1, 10, 'C', '0', 'A', '2008-07-19 00:00:00', 'R0118', '2008-07-19 00:00:00', 'P0118', NULL, NULL, NULL, '2008-07-19 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2008-07-19 00:00:00', 9500000.0, '2024-01-01 00:00:00', 8645000.0, 950000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 1, 1, NULL, NULL, NULL, NULL, 301, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'N', NULL, 0, 0.0, 0, 'N'),
  (1, 10158400.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2009-08-20 00:00:00', '2009-08-20 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2009-08-20 00:00:00', 'R0119', '2009-08-20 00:00:00', 'P0119', NULL, NULL, '2010-01-20 00:00:00', '2009-08-20 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2009-08-20 00:00:00', 1263000.0, '2024-01-01 00:00:00', 1149330.0, 126300.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 1, 2, NULL, NULL, NULL, NULL, 302, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 8, 'N', 'A', 0, 0.0, 1, 'N'),
  (1, 10166320.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2010-09-21 00:00:00', '2010-09-21 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'P', '2010-09-21 00:00:00', 'R0120', '2010-09-21 00:00:00', 'P0120', NULL, NULL, '2011-01-20 00:00:00', '2010-09-21 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2010-09-21 00:00:00', 1400000.0, '2024-01-01 00:00:00', 1274000.0, 140000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 2, 2, 3, NULL, NULL, NULL, NULL, 303, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 9, 'N', 'A', 0, 35.5, 2, 'N'),
  (1, 10174240.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2011-10-22 00:00:00', '2011-10-22 00:00:00', NULL, '1', 'N', 'OPE01', 'ACT', 1, 10, 'C', '0', 'A', '2011-10-22 00:00:00', 'R0121', '2011-10-22 00:00:00', 'P0121', NULL, NULL, NULL, '2011-10-22 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2011-10-22 00:00:00', 1300000.0, '2024-01-01 00:00:00', 1183000.0, 130000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 3, 4, 4, NULL, NULL, NULL, NULL, 304, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'S', NULL, 0, 0.0, 0, 'N'),
  (2, 10261360.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2005-01-01 00:00:00', '2005-01-01 00:00:00', NULL, '1', 'N', 'DIR01', 'ACT', 1, 10, 'C', '0', 'A', '2005-01-01 00:00:00', 'R0100', '2005-01-01 00:00:00', 'P0100', NULL, NULL, NULL, '2005-01-01 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2005-01-01 00:00:00', 6800000.0, '2024-01-01 00:00:00', 6188000.0, 680000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 1, 1, 1, NULL, NULL, NULL, NULL, 301, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'N', NULL, 0, 35.5, 0, 'N'),
  (2, 10269280.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2006-02-02 00:00:00', '2006-02-02 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2006-02-02 00:00:00', 'R0101', '2006-02-02 00:00:00', 'P0101', NULL, NULL, '2007-01-20 00:00:00', '2006-02-02 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2006-02-02 00:00:00', 1297000.0, '2024-01-01 00:00:00', 1180270.0, 129700.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 1, 2, 2, NULL, NULL, NULL, NULL, 302, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 101, 2, 'S', 'A', 0, 0.0, 1, 'N'),
  (2, 10277200.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2007-03-03 00:00:00', '2007-03-03 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'P', '2007-03-03 00:00:00', 'R0102', '2007-03-03 00:00:00', 'P0102', NULL, NULL, '2008-01-20 00:00:00', '2007-03-03 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2007-03-03 00:00:00', 1434000.0, '2024-01-01 00:00:00', 1304940.0, 143400.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 1, 1, 1, NULL, NULL, NULL, NULL, 301, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 102, 3, 'N', 'A', 0, 0.0, 2, 'N'),
  (2, 10285120.0, '1', 'F', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2008-04-04 00:00:00', '2008-04-04 00:00:00', '2011-04-04 00:00:00', '1', 'N', 'DIR01', 'ACT', 1, 10, 'C', '0', 'A', '2008-04-04 00:00:00', 'R0103', '2008-04-04 00:00:00', 'P0103', NULL, NULL, NULL, '2008-04-04 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2008-04-04 00:00:00', 6800000.0, '2024-01-01 00:00:00', 6188000.0, 680000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 1, 2, 2, NULL, NULL, NULL, NULL, 302, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'N', NULL, 0, 0.0, 0, 'N'),
  (2, 10293040.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2009-05-05 00:00:00', '2009-05-05 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2009-05-05 00:00:00', 'R0104', '2009-05-05 00:00:00', 'P0104', NULL, NULL, '2010-01-20 00:00:00', '2009-05-05 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2009-05-05 00:00:00', 1708000.0, '2024-01-01 00:00:00', 1554280.0, 170800.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 1, 1, 1, NULL, NULL, NULL, NULL, 301, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 105, 5, 'N', 'A', 0, 0.0, 4, 'N'),
  (2, 10300960.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2010-06-06 00:00:00', '2010-06-06 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'I', '2010-06-06 00:00:00', 'R0105', '2010-06-06 00:00:00', 'P0105', '1001', 'D0005', '2011-01-20 00:00:00', '2010-06-06 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2010-06-06 00:00:00', 1845000.0, '2024-01-01 00:00:00', 1678950.0, 184500.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 1, 2, 2, NULL, NULL, NULL, NULL, 302, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 110, 6, 'S', 'A', 0, 35.5, 5, 'N'),
  (2, 10300960.0, '2', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2014-02-01 00:00:00', '2014-02-01 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'P', '2014-02-01 00:00:00', 'R0105', '2014-02-01 00:00:00', 'P0105', NULL, NULL, '2011-01-20 00:00:00', '2014-02-01 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2010-06-06 00:00:00', 1845000.0, '2024-01-01 00:00:00', 1678950.0, 184500.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 1, 2, 2, NULL, NULL, NULL, NULL, 302, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 110, 6, 'S', 'A', 0, 35.5, 5, 'N'),
  (2, 10308880.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2011-07-07 00:00:00', '2011-07-07 00:00:00', NULL, '1', 'N', 'DIR01', 'ACT', 1, 10, 'C', '0', 'A', '2011-07-07 00:00:00', 'R0106', '2011-07-07 00:00:00', 'P0106', NULL, NULL, NULL, '2011-07-07 00:00:00', 1, 1, 'N', 'C', NULL, NULL, '2011-07-07 00:00:00', 6800000.0, '2024-01-01 00:00:00', 6188000.0, 680000.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 1, 1, 1, NULL, NULL, NULL, NULL, 301, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 0, 0, 'N', NULL, 0, 0.0, 0, 'N'),
  (2, 10316800.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2012-08-08 00:00:00', '2012-08-08 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2012-08-08 00:00:00', 'R0107', '2012-08-08 00:00:00', 'P0107', NULL, NULL, '2013-01-20 00:00:00', '2012-08-08 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2012-08-08 00:00:00', 2119000.0, '2024-01-01 00:00:00', 1928290.0, 211900.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 1, 2, 2, NULL, NULL, NULL, NULL, 302, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 120, 8, 'N', 'A', 0, 0.0, 7, 'N'),
  (2, 10324720.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2013-09-09 00:00:00', '2013-09-09 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 3, 30, 'C', '0', 'P', '2013-09-09 00:00:00', 'R0108', '2013-09-09 00:00:00', 'P0108', NULL, NULL, '2014-01-20 00:00:00', '2013-09-09 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2013-09-09 00:00:00', 2256000.0, '2024-01-01 00:00:00', 2052960.0, 225600.0, '2024-01-01 00:00:00', 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 1, 'BI', 1, 1, 1, NULL, NULL, NULL, NULL, 301, 'CONTRATO DE DEMOSTRACION', 'DEMO', '2024-01-15 08:30:00', 'A', 121, 9, 'N', 'A', 0, 0.0, 8, 'N');

INSERT INTO nm_decon (COD_EMPR, ACT_USUA, ACT_HORA, ACT_ESTA, COD_EMPL, NRO_CONT, COD_VARI, VAL_VARI) VALUES
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10007920.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10007920.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10023760.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10023760.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10039600.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10039600.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10055440.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10055440.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10071280.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10071280.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10087120.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10087120.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10102960.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10102960.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10118800.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10118800.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10134640.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10134640.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10150480.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10150480.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10166320.0, '1', 'DIASVAC', '15'),
  (1, 'DEMO', '2024-01-15 08:30:00', 'A', 10166320.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (2, 'DEMO', '2024-01-15 08:30:00', 'A', 10261360.0, '1', 'DIASVAC', '15'),
  (2, 'DEMO', '2024-01-15 08:30:00', 'A', 10261360.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (2, 'DEMO', '2024-01-15 08:30:00', 'A', 10277200.0, '1', 'DIASVAC', '15'),
  (2, 'DEMO', '2024-01-15 08:30:00', 'A', 10277200.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (2, 'DEMO', '2024-01-15 08:30:00', 'A', 10293040.0, '1', 'DIASVAC', '15'),
  (2, 'DEMO', '2024-01-15 08:30:00', 'A', 10293040.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (2, 'DEMO', '2024-01-15 08:30:00', 'A', 10308880.0, '1', 'DIASVAC', '15'),
  (2, 'DEMO', '2024-01-15 08:30:00', 'A', 10308880.0, '1', 'BANCO', 'BANCO DEL VALLE'),
  (2, 'DEMO', '2024-01-15 08:30:00', 'A', 10324720.0, '1', 'DIASVAC', '15'),
  (2, 'DEMO', '2024-01-15 08:30:00', 'A', 10324720.0, '1', 'BANCO', 'BANCO DEL VALLE');

INSERT INTO nm_hsuel (cod_empr, rmt_hsue, cod_empl, nro_cont, sue_basi, con_fij1, con_fij2, con_fij3, fec_suel, fec_vari, obs_hsue, act_usua, act_hora, act_esta) VALUES
  (1, 0, 10007920.0, '1', 8645000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10007920.0, '1', 9500000.0, 950000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10015840.0, '1', 1180270.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10015840.0, '1', 1297000.0, 129700.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10023760.0, '1', 1304940.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10023760.0, '1', 1434000.0, 143400.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10031680.0, '1', 1183000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10031680.0, '1', 1300000.0, 130000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10039600.0, '1', 1554280.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10039600.0, '1', 1708000.0, 170800.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10047520.0, '1', 1678950.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10047520.0, '1', 1845000.0, 184500.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10055440.0, '1', 8645000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10055440.0, '1', 9500000.0, 950000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10063360.0, '1', 1928290.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10063360.0, '1', 2119000.0, 211900.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10071280.0, '1', 2052960.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10071280.0, '1', 2256000.0, 225600.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10079200.0, '1', 1183000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10079200.0, '1', 1300000.0, 130000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10087120.0, '1', 2302300.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10087120.0, '1', 2530000.0, 253000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10095040.0, '1', 2426970.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10095040.0, '1', 2667000.0, 266700.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10102960.0, '1', 8645000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10102960.0, '1', 9500000.0, 950000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10110880.0, '1', 2676310.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10110880.0, '1', 2941000.0, 294100.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10118800.0, '1', 2800980.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10118800.0, '1', 3078000.0, 307800.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10126720.0, '1', 1183000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10126720.0, '1', 1300000.0, 130000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10134640.0, '1', 3050320.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10134640.0, '1', 3352000.0, 335200.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10142560.0, '1', 3174990.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10142560.0, '1', 3489000.0, 348900.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10150480.0, '1', 8645000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10150480.0, '1', 9500000.0, 950000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10158400.0, '1', 1149330.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10158400.0, '1', 1263000.0, 126300.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10166320.0, '1', 1274000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10166320.0, '1', 1400000.0, 140000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (1, 0, 10174240.0, '1', 1183000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (1, 0, 10174240.0, '1', 1300000.0, 130000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (2, 0, 10261360.0, '1', 6188000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (2, 0, 10261360.0, '1', 6800000.0, 680000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (2, 0, 10269280.0, '1', 1180270.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (2, 0, 10269280.0, '1', 1297000.0, 129700.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (2, 0, 10277200.0, '1', 1304940.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (2, 0, 10277200.0, '1', 1434000.0, 143400.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (2, 0, 10285120.0, '1', 6188000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (2, 0, 10285120.0, '1', 6800000.0, 680000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (2, 0, 10293040.0, '1', 1554280.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (2, 0, 10293040.0, '1', 1708000.0, 170800.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (2, 0, 10300960.0, '1', 1678950.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (2, 0, 10300960.0, '1', 1845000.0, 184500.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (2, 0, 10308880.0, '1', 6188000.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (2, 0, 10308880.0, '1', 6800000.0, 680000.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (2, 0, 10316800.0, '1', 1928290.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (2, 0, 10316800.0, '1', 2119000.0, 211900.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A'),
  (2, 0, 10324720.0, '1', 2052960.0, 0.0, 0.0, 0.0, '2023-01-01 00:00:00', '2023-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2023-01-02 09:00:00', 'A'),
  (2, 0, 10324720.0, '1', 2256000.0, 225600.0, 0.0, 0.0, '2024-01-01 00:00:00', '2024-01-01 00:00:00', 'ACTUALIZACION EN CONTRATOS', 'DEMO', '2024-01-02 09:00:00', 'A');

-- Company 1's other organisation trees, so that the classification tab shows each kind of tree on
-- first start: one with first-level nodes only, one without nodes, one five levels deep whose
-- nodes are chosen at level 5; and a few pensioners placed in them.
INSERT INTO gn_arbol (cod_empr, cod_arbo, IDE_ARBO, NOM_ARBO, can_nive, CAP_FIJA, ACT_USUA, ACT_HORA, ACT_ESTA) VALUES
  (1, 10, 'BI', 'ESTRUCTURA POR PROGRAMAS', 1, 'N', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 11, 'BI', 'ESTRUCTURA EN DISEÑO', 2, 'N', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 'ESTRUCTURA TERRITORIAL', 5, 'N', 'DEMO', '2024-01-15 08:30:00', 'A');

INSERT INTO gn_nivel (cod_empr, cod_arbo, ide_arbo, num_nive, cod_nive, nom_nive, act_usua, act_hora, act_esta) VALUES
  (1, 10, 'BI', 1, 0, 'PROGRAMA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 10, 'BI', 1, 1, 'PENSIONES DE JUBILACION', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 10, 'BI', 1, 2, 'PENSIONES DE INVALIDEZ', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 10, 'BI', 1, 3, 'PENSIONES DE SOBREVIVIENTES', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 11, 'BI', 1, 0, 'DIVISION', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 11, 'BI', 2, 0, 'UNIDAD', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 1, 0, 'PAIS', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 2, 0, 'DEPARTAMENTO', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 3, 0, 'MUNICIPIO', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 4, 0, 'ZONA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 5, 0, 'OFICINA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 1, 1, 'COLOMBIA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 2, 1, 'VALLE DEL CAUCA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 2, 2, 'ANTIOQUIA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 3, 1, 'CALI', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 3, 2, 'PALMIRA', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 3, 3, 'MEDELLIN', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 4, 1, 'ZONA NORTE', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 4, 2, 'ZONA SUR', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 5, 1, 'OFICINA CENTRO', 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 12, 'BI', 5, 2, 'OFICINA CHIPICHAPE', 'DEMO', '2024-01-15 08:30:00', 'A');

INSERT INTO gn_anive (cod_empr, rmt_aniv, cod_arbo, ide_arbo, num_nive, cod_nive, rmt_ante, act_usua, act_hora, act_esta) VALUES
  (1, 501, 10, 'BI', 1, 1, 0, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 502, 10, 'BI', 1, 2, 0, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 503, 10, 'BI', 1, 3, 0, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 601, 12, 'BI', 1, 1, 0, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 611, 12, 'BI', 2, 1, 601, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 612, 12, 'BI', 2, 2, 601, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 621, 12, 'BI', 3, 1, 611, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 622, 12, 'BI', 3, 2, 611, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 623, 12, 'BI', 3, 3, 612, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 631, 12, 'BI', 4, 1, 621, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 632, 12, 'BI', 4, 2, 621, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 641, 12, 'BI', 5, 1, 631, 'DEMO', '2024-01-15 08:30:00', 'A'),
  (1, 642, 12, 'BI', 5, 2, 631, 'DEMO', '2024-01-15 08:30:00', 'A');

INSERT INTO bi_emple (cod_empr, cod_empl, ape_empl, nom_empl, cod_inte, TIP_DOCU, PAI_RESI, DTO_RESI, MPI_RESI, PAG_EXTE, SEX_EMPL, FEC_NACI, PAI_NACI, DTO_NACI, MPI_NACI, FEC_FALL) VALUES
  (1, 10372240.0, 'SALAZAR PINEDA', 'MARTA', 'I0047', 'C', 169, 11, 1, 'N', 'F', '1950-03-08 00:00:00', 169, 76, 1, NULL),
  (1, 10380160.0, 'CARDONA RESTREPO', 'LUIS', 'I0048', 'C', 169, 11, 1, 'N', 'M', '1948-07-21 00:00:00', 169, 5, 1, NULL),
  (1, 10388080.0, 'ESCOBAR ZAPATA', 'GLORIA', 'I0049', 'C', 169, 11, 1, 'N', 'F', '1953-11-02 00:00:00', 169, 11, 1, NULL),
  (1, 10396000.0, 'URIBE MONTOYA', 'ALBERTO', 'I0050', 'C', 169, 11, 1, 'N', 'M', '1946-05-30 00:00:00', 169, 11, 1, NULL);

INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont, tip_cont, tip_remu, por_remu, man_turn, rot_turn, cod_turn, cod_gtur, tip_sala, fec_cont, fec_ingr, fec_venc, tip_rete, ind_sind, cod_carg, cod_esca, cod_cenp, cod_ccos, for_pago, mar_tarj, ind_acti, fec_nomb, res_nomb, fec_pose, res_pose, cod_mdej, res_deja, fec_reso, fec_deja, cod_tnom, cod_gpro, tip_pens, reg_cesa, fec_cesa, fec_vaca, fec_anti, sue_basi, fec_suel, sue_ante, con_fij1, fec_fij1, ant_fij1, con_fij2, fec_fij2, ant_fij2, con_fij3, fec_fij3, ant_fij3, cod_arbo, ide_arbo, cod_niv1, cod_niv2, cod_niv3, cod_niv4, cod_niv5, cod_niv6, cod_niv7, rmt_nive, obs_erva, act_usua, act_hora, act_esta, pen_tipo, cod_pens, pen_comp, est_pens, csr_pamp, POR_RUAF, MOD_PENS, REG_SALA) VALUES
  (1, 10372240.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2012-04-02 00:00:00', '2012-04-02 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2012-04-02 00:00:00', 'R0200', '2012-04-02 00:00:00', 'P0200', NULL, NULL, NULL, '2012-04-02 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2012-04-02 00:00:00', 1850000.0, '2024-01-01 00:00:00', NULL, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 12, 'BI', 1, 1, 1, 1, 1, NULL, NULL, 641, 'PENSIONADO DE LA OFICINA CENTRO', 'DEMO', '2024-01-15 08:30:00', 'A', 101, 2, 'N', 'A', 0, 0.0, 1, 'N'),
  (1, 10380160.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2010-09-15 00:00:00', '2010-09-15 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2010-09-15 00:00:00', 'R0200', '2010-09-15 00:00:00', 'P0200', NULL, NULL, NULL, '2010-09-15 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2010-09-15 00:00:00', 1620000.0, '2024-01-01 00:00:00', NULL, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 12, 'BI', 1, 2, 3, NULL, NULL, NULL, NULL, 623, 'PENSIONADO DE MEDELLIN', 'DEMO', '2024-01-15 08:30:00', 'A', 101, 2, 'N', 'A', 0, 0.0, 1, 'N'),
  (1, 10388080.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2015-01-19 00:00:00', '2015-01-19 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2015-01-19 00:00:00', 'R0200', '2015-01-19 00:00:00', 'P0200', NULL, NULL, NULL, '2015-01-19 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2015-01-19 00:00:00', 1300000.0, '2024-01-01 00:00:00', NULL, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 10, 'BI', 2, NULL, NULL, NULL, NULL, NULL, NULL, 502, 'PENSION DE INVALIDEZ', 'DEMO', '2024-01-15 08:30:00', 'A', 101, 2, 'N', 'A', 0, 0.0, 1, 'N'),
  (1, 10396000.0, '1', 'I', 'C', 100.0, 'N', 'N', 1, 1, 'F', '2018-06-01 00:00:00', '2018-06-01 00:00:00', NULL, '1', 'N', 'PEN01', 'PEN', 2, 20, 'C', '0', 'P', '2018-06-01 00:00:00', 'R0200', '2018-06-01 00:00:00', 'P0200', NULL, NULL, NULL, '2018-06-01 00:00:00', 3, 2, 'S', 'C', NULL, NULL, '2018-06-01 00:00:00', 1400000.0, '2024-01-01 00:00:00', NULL, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 0.0, NULL, 0.0, 11, 'BI', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'PENDIENTE DE CLASIFICAR', 'DEMO', '2024-01-15 08:30:00', 'A', 101, 2, 'N', 'A', 0, 0.0, 1, 'N');
