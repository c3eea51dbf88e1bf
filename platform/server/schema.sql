-- Database of the contract screen and its application server (SQLite).
--
-- Column names, types, sizes and order are those the screen's datasets expect: providers report
-- the declared types (SMALLINT, INTEGER, DOUBLE PRECISION, TIMESTAMP, VARCHAR(n), CHAR(n)) and
-- the buffers of nm_hsuel and bi_hvint are filled by column position.
-- Dates are stored as text 'yyyy-mm-dd hh:nn:ss' (milliseconds only when not zero), so that
-- comparisons and max() order them. Fixed-width text (CHAR) is stored without trailing blanks and
-- compared with COLLATE RTRIM, so a padded and an unpadded value are the same.
-- Names are unquoted; SQLite resolves them in any letter case (Bi_emple, BI_EMPLE, NM_DECON).

PRAGMA user_version = 1;

-- Companies (the master form's company list).
CREATE TABLE gn_empre (
  COD_EMPR  SMALLINT         NOT NULL,
  INI_EMPR  VARCHAR(15),
  NOM_EMPR  VARCHAR(60),
  BMP_REPO  BLOB,
  NIT_EMPR  DOUBLE PRECISION,
  PAI_EMPR  SMALLINT,
  PRIMARY KEY (COD_EMPR)
);

-- Users of the application server. cla_usua holds a salted password hash, never a password.
CREATE TABLE gn_tipus (
  tip_usua  VARCHAR(2)  NOT NULL,
  nom_tipu  VARCHAR(40),
  PRIMARY KEY (tip_usua)
);

CREATE TABLE gn_usuar (
  cod_usua  VARCHAR(8)   NOT NULL COLLATE NOCASE,
  nom_usua  VARCHAR(60),
  tip_usua  VARCHAR(2)   NOT NULL,
  cod_empr  SMALLINT,                    -- default company
  cla_usua  VARCHAR(255),                -- password hash; NULL: the user cannot log in
  ind_acti  CHAR(1)      COLLATE RTRIM,  -- 'A' active
  PRIMARY KEY (cod_usua)
);

-- Companies each user may work in.
CREATE TABLE gn_uempr (
  cod_usua  VARCHAR(8)  NOT NULL COLLATE NOCASE,
  cod_empr  SMALLINT    NOT NULL,
  PRIMARY KEY (cod_usua, cod_empr)
);

-- Programs of the product and what each user type may do with them (BuscarPathProgramaArreglo).
CREATE TABLE gn_progr (
  cod_prog  VARCHAR(20)  NOT NULL COLLATE NOCASE,
  nom_prog  VARCHAR(60),
  rut_prog  VARCHAR(120),                -- where the program is found
  PRIMARY KEY (cod_prog)
);

CREATE TABLE gn_tuspr (
  tip_usua  VARCHAR(2)   NOT NULL,
  cod_prog  VARCHAR(20)  NOT NULL COLLATE NOCASE,
  per_ejec  CHAR(1)      COLLATE RTRIM,  -- 'S' the type may run the program
  PRIMARY KEY (tip_usua, cod_prog)
);

-- Contracts: the 72 fields of the contract row, in its order.
CREATE TABLE nm_contr (
  cod_empr  SMALLINT         NOT NULL,
  cod_empl  DOUBLE PRECISION NOT NULL,
  nro_cont  VARCHAR(12)      NOT NULL,   -- not CHAR: the next number is read back from it
  tip_cont  VARCHAR(1),
  tip_remu  VARCHAR(1),
  por_remu  DOUBLE PRECISION,
  man_turn  VARCHAR(1),
  rot_turn  VARCHAR(1),
  cod_turn  SMALLINT,
  cod_gtur  SMALLINT,
  tip_sala  VARCHAR(1),
  fec_cont  TIMESTAMP,
  fec_ingr  TIMESTAMP,
  fec_venc  TIMESTAMP,
  tip_rete  VARCHAR(1),
  ind_sind  VARCHAR(1),
  cod_carg  VARCHAR(6),
  cod_esca  VARCHAR(5),
  cod_cenp  SMALLINT,
  cod_ccos  SMALLINT,
  for_pago  VARCHAR(1),
  mar_tarj  VARCHAR(1),
  ind_acti  VARCHAR(1),
  fec_nomb  TIMESTAMP,
  res_nomb  VARCHAR(10),
  fec_pose  TIMESTAMP,
  res_pose  VARCHAR(10),
  cod_mdej  VARCHAR(5),
  res_deja  VARCHAR(10),
  fec_reso  TIMESTAMP,
  fec_deja  TIMESTAMP,
  cod_tnom  SMALLINT,
  cod_gpro  SMALLINT,
  tip_pens  VARCHAR(1),
  reg_cesa  VARCHAR(1),
  fec_cesa  TIMESTAMP,
  fec_vaca  TIMESTAMP,
  fec_anti  TIMESTAMP,
  sue_basi  DOUBLE PRECISION,
  fec_suel  TIMESTAMP,
  sue_ante  DOUBLE PRECISION,
  con_fij1  DOUBLE PRECISION,
  fec_fij1  TIMESTAMP,
  ant_fij1  DOUBLE PRECISION,
  con_fij2  DOUBLE PRECISION,
  fec_fij2  TIMESTAMP,
  ant_fij2  DOUBLE PRECISION,
  con_fij3  DOUBLE PRECISION,
  fec_fij3  TIMESTAMP,
  ant_fij3  DOUBLE PRECISION,
  cod_arbo  SMALLINT,
  ide_arbo  VARCHAR(2),
  cod_niv1  INTEGER,
  cod_niv2  INTEGER,
  cod_niv3  INTEGER,
  cod_niv4  INTEGER,
  cod_niv5  INTEGER,
  cod_niv6  INTEGER,
  cod_niv7  INTEGER,
  rmt_nive  INTEGER,
  obs_erva  VARCHAR(120),
  act_usua  VARCHAR(8),
  act_hora  TIMESTAMP,
  act_esta  VARCHAR(1),
  pen_tipo  SMALLINT,
  cod_pens  SMALLINT,
  pen_comp  CHAR(1)          COLLATE RTRIM,
  est_pens  CHAR(1)          COLLATE RTRIM,
  csr_pamp  SMALLINT,
  POR_RUAF  DOUBLE PRECISION,
  MOD_PENS  SMALLINT,
  REG_SALA  CHAR(1)          COLLATE RTRIM,
  PRIMARY KEY (cod_empr, cod_empl, nro_cont)
);

-- Contract variables. The detail marks no key field, so posted rows are found by all eight values.
CREATE TABLE nm_decon (
  COD_EMPR  SMALLINT         NOT NULL,
  ACT_USUA  CHAR(8)          COLLATE RTRIM,
  ACT_HORA  TIMESTAMP,
  ACT_ESTA  CHAR(1)          COLLATE RTRIM,
  COD_EMPL  DOUBLE PRECISION NOT NULL,
  NRO_CONT  CHAR(12)         NOT NULL COLLATE RTRIM,
  COD_VARI  CHAR(8)          NOT NULL COLLATE RTRIM,
  VAL_VARI  CHAR(20)         COLLATE RTRIM,
  PRIMARY KEY (COD_EMPR, COD_EMPL, NRO_CONT, COD_VARI)
);

-- Salary history; the screen appends fourteen values by position, the number comes from the trigger.
CREATE TABLE nm_hsuel (
  cod_empr  SMALLINT         NOT NULL,
  rmt_hsue  INTEGER,                     -- handed as 0; numbered per company on insert
  cod_empl  DOUBLE PRECISION,
  nro_cont  VARCHAR(12),
  sue_basi  DOUBLE PRECISION,
  con_fij1  DOUBLE PRECISION,
  con_fij2  DOUBLE PRECISION,
  con_fij3  DOUBLE PRECISION,
  fec_suel  TIMESTAMP,
  fec_vari  TIMESTAMP,
  obs_hsue  VARCHAR(60),
  act_usua  VARCHAR(8),
  act_hora  TIMESTAMP,
  act_esta  VARCHAR(1)
);

-- Employees.
CREATE TABLE bi_emple (
  cod_empr  SMALLINT         NOT NULL,
  cod_empl  DOUBLE PRECISION NOT NULL,
  ape_empl  VARCHAR(25),
  nom_empl  VARCHAR(25),
  cod_inte  VARCHAR(6),
  TIP_DOCU  CHAR(1)          COLLATE RTRIM,
  PAI_RESI  SMALLINT,
  DTO_RESI  SMALLINT,
  MPI_RESI  SMALLINT,
  PAG_EXTE  CHAR(1)          COLLATE RTRIM,
  SEX_EMPL  CHAR(1)          COLLATE RTRIM,
  FEC_NACI  TIMESTAMP,
  PAI_NACI  SMALLINT,
  DTO_NACI  SMALLINT,
  MPI_NACI  SMALLINT,
  FEC_FALL  TIMESTAMP,
  PRIMARY KEY (cod_empr, cod_empl)
);

-- Positions.
CREATE TABLE bi_cargo (
  cod_carg  VARCHAR(6)       NOT NULL,
  nom_carg  VARCHAR(40),
  sue_basi  DOUBLE PRECISION,
  sue_maxi  DOUBLE PRECISION,            -- 0 or less: no maximum
  cod_empr  SMALLINT         NOT NULL,
  gra_carg  VARCHAR(4),
  esc_carg  VARCHAR(1),
  gas_repr  DOUBLE PRECISION,
  pri_tecn  DOUBLE PRECISION,
  pri_anti  DOUBLE PRECISION,
  num_carg  SMALLINT,
  num_ocup  SMALLINT,
  act_usua  VARCHAR(8),
  act_hora  TIMESTAMP,
  act_esta  VARCHAR(1),
  ind_acti  CHAR(1)          COLLATE RTRIM,  -- 'A' active
  PRIMARY KEY (cod_empr, cod_carg)
);

-- Code lists of each company.
CREATE TABLE nm_escar (             -- position states
  cod_empr  SMALLINT    NOT NULL,
  cod_esca  VARCHAR(5)  NOT NULL,
  nom_esca  VARCHAR(50),
  afe_nomi  VARCHAR(1),             -- 'S' affects payroll
  PRIMARY KEY (cod_empr, cod_esca)
);

CREATE TABLE nm_mdeja (             -- retirement and movement motives
  cod_empr  SMALLINT    NOT NULL,
  cod_mdej  VARCHAR(5)  NOT NULL,
  nom_mdej  VARCHAR(40),
  PRIMARY KEY (cod_empr, cod_mdej)
);

CREATE TABLE gn_ccost (             -- cost centres
  cod_empr  SMALLINT    NOT NULL,
  cod_ccos  SMALLINT    NOT NULL,
  nom_ccos  VARCHAR(45),
  ind_acti  VARCHAR(1),             -- 'A' active
  PRIMARY KEY (cod_empr, cod_ccos)
);

CREATE TABLE nm_centp (             -- work centres
  cod_empr  SMALLINT    NOT NULL,
  cod_cenp  SMALLINT    NOT NULL,
  nom_cenp  VARCHAR(50),
  PRIMARY KEY (cod_empr, cod_cenp)
);

CREATE TABLE nm_tnomi (             -- payroll classes
  cod_empr  SMALLINT    NOT NULL,
  cod_tnom  SMALLINT    NOT NULL,
  nom_tnom  VARCHAR(50),
  PRIMARY KEY (cod_empr, cod_tnom)
);

CREATE TABLE nm_gprot (             -- prototype groups
  cod_empr  SMALLINT    NOT NULL,
  cod_gpro  SMALLINT    NOT NULL,
  nom_gpro  VARCHAR(50),
  PRIMARY KEY (cod_empr, cod_gpro)
);

CREATE TABLE nm_turno (             -- shifts
  cod_empr  SMALLINT    NOT NULL,
  cod_turn  SMALLINT    NOT NULL,
  nom_turn  VARCHAR(25),
  PRIMARY KEY (cod_empr, cod_turn)
);

CREATE TABLE nm_grtur (             -- shift groups
  cod_empr  SMALLINT    NOT NULL,
  cod_gtur  SMALLINT    NOT NULL,
  nom_gtur  VARCHAR(25),
  PRIMARY KEY (cod_empr, cod_gtur)
);

-- Payroll variables, concepts and each company's three fixed concepts.
CREATE TABLE nm_varia (
  COD_EMPR  SMALLINT    NOT NULL,
  COD_VARI  CHAR(8)     NOT NULL COLLATE RTRIM,
  NOM_VARI  VARCHAR(30),
  PRIMARY KEY (COD_EMPR, COD_VARI)
);

CREATE TABLE nm_conce (
  cod_empr  SMALLINT    NOT NULL,
  cod_conc  SMALLINT    NOT NULL,
  nom_conc  VARCHAR(40),
  abr_conc  VARCHAR(8),
  PRIMARY KEY (cod_empr, cod_conc)
);

CREATE TABLE nm_parco (
  cod_empr  SMALLINT    NOT NULL,
  cod_con1  SMALLINT,
  cod_con2  SMALLINT,
  cod_con3  SMALLINT,
  PRIMARY KEY (cod_empr)
);

-- Rights of each user on the salary tab and the three fixed-concept tabs ('S' granted).
CREATE TABLE nm_pectr (
  cod_usua  VARCHAR(8)  NOT NULL COLLATE NOCASE,
  PER_MODS  CHAR(1)     COLLATE RTRIM,
  PER_VIES  CHAR(1)     COLLATE RTRIM,
  PER_MOD1  CHAR(1)     COLLATE RTRIM,
  PER_VIE1  CHAR(1)     COLLATE RTRIM,
  PER_MOD2  CHAR(1)     COLLATE RTRIM,
  PER_VIE2  CHAR(1)     COLLATE RTRIM,
  PER_MOD3  CHAR(1)     COLLATE RTRIM,
  PER_VIE3  CHAR(1)     COLLATE RTRIM,
  PRIMARY KEY (cod_usua)
);

-- Organisation trees: trees, their nodes, level headers (cod_nive 0) and level values.
CREATE TABLE gn_arbol (
  cod_empr  SMALLINT    NOT NULL,
  cod_arbo  SMALLINT    NOT NULL,
  IDE_ARBO  VARCHAR(2),
  NOM_ARBO  VARCHAR(40),
  can_nive  SMALLINT,
  CAP_FIJA  CHAR(1)     COLLATE RTRIM,   -- 'S' the company's active tree
  ACT_USUA  VARCHAR(8),
  ACT_HORA  TIMESTAMP,
  ACT_ESTA  CHAR(1)     COLLATE RTRIM,
  PRIMARY KEY (cod_empr, cod_arbo)
);

CREATE TABLE gn_anive (
  cod_empr  SMALLINT    NOT NULL,
  rmt_aniv  INTEGER     NOT NULL,        -- node id
  cod_arbo  SMALLINT,
  ide_arbo  CHAR(2)     COLLATE RTRIM,
  num_nive  SMALLINT,                    -- 1 = top level
  cod_nive  SMALLINT,
  rmt_ante  INTEGER,                     -- parent node id; 0 = under the root
  act_usua  CHAR(8)     COLLATE RTRIM,
  act_hora  TIMESTAMP,
  act_esta  CHAR(1)     COLLATE RTRIM,
  PRIMARY KEY (cod_empr, rmt_aniv)
);

CREATE TABLE gn_nivel (
  cod_empr  SMALLINT    NOT NULL,
  cod_arbo  SMALLINT    NOT NULL,
  ide_arbo  CHAR(2)     COLLATE RTRIM,
  num_nive  SMALLINT    NOT NULL,
  cod_nive  SMALLINT    NOT NULL,
  nom_nive  CHAR(40)    COLLATE RTRIM,
  act_usua  CHAR(8)     COLLATE RTRIM,
  act_hora  TIMESTAMP,
  act_esta  CHAR(1)     COLLATE RTRIM,
  PRIMARY KEY (cod_empr, cod_arbo, num_nive, cod_nive)
);

-- Internal résumé; the screen appends forty values by position.
CREATE TABLE bi_hvint (
  cod_empr  SMALLINT    NOT NULL,
  rmt_hvin  INTEGER,                     -- handed as 0; numbered per company on insert
  cod_empl  DOUBLE PRECISION,
  nro_cont  VARCHAR(12),
  tip_cont  VARCHAR(1),
  tip_remu  VARCHAR(1),
  tip_sala  VARCHAR(1),
  fec_cont  TIMESTAMP,
  fec_ingr  TIMESTAMP,
  fec_venc  TIMESTAMP,
  cod_carg  VARCHAR(6),
  cod_esca  VARCHAR(5),
  cod_cenp  SMALLINT,
  cod_ccos  SMALLINT,
  ind_acti  VARCHAR(1),
  fec_nomb  TIMESTAMP,
  res_nomb  VARCHAR(10),
  fec_pose  TIMESTAMP,
  res_pose  VARCHAR(10),
  cod_mdej  VARCHAR(5),
  res_deja  VARCHAR(10),
  fec_deja  TIMESTAMP,
  sue_basi  DOUBLE PRECISION,
  fec_suel  TIMESTAMP,
  sue_ante  DOUBLE PRECISION,
  obs_adic  VARCHAR(40),                 -- handed empty by the screen
  cod_arbo  SMALLINT,
  ide_arbo  VARCHAR(2),
  cod_niv1  INTEGER,
  cod_niv2  INTEGER,
  cod_niv3  INTEGER,
  cod_niv4  INTEGER,
  cod_niv5  INTEGER,
  cod_niv6  INTEGER,
  cod_niv7  INTEGER,
  rmt_nive  INTEGER,
  obs_hvin  VARCHAR(60),
  act_usua  VARCHAR(8),
  act_hora  TIMESTAMP,
  act_esta  VARCHAR(1)
);

-- Pension news; every text is fixed width. RMT_NORU arrives as 0 and is numbered per company.
CREATE TABLE pn_norua (
  ACT_USUA  CHAR(8)     COLLATE RTRIM,
  ACT_HORA  TIMESTAMP,
  ACT_ESTA  CHAR(1)     COLLATE RTRIM,
  COD_EMPR  SMALLINT    NOT NULL,
  RMT_NORU  INTEGER     NOT NULL,
  COD_EMPL  DOUBLE PRECISION,
  NRO_CONT  CHAR(12)    COLLATE RTRIM,
  FEC_PAGO  TIMESTAMP,
  COD_NOVE  CHAR(5)     COLLATE RTRIM,
  FEC_NOVE  TIMESTAMP,
  COD_EMPA  DOUBLE PRECISION,
  TIP_DOCU  CHAR(1)     COLLATE RTRIM,
  APE_EMPL  CHAR(40)    COLLATE RTRIM,
  NOM_EMPL  CHAR(25)    COLLATE RTRIM,
  PAI_RESI  SMALLINT,
  DTO_RESI  SMALLINT,
  MPI_RESI  SMALLINT,
  PEN_TIPO  SMALLINT,
  SUE_BASI  DOUBLE PRECISION,
  RES_EXTE  CHAR(1)     COLLATE RTRIM,
  PAG_EXTE  CHAR(1)     COLLATE RTRIM,
  CRE_PENS  CHAR(16)    COLLATE RTRIM,
  SEX_EMPL  CHAR(1)     COLLATE RTRIM,
  FEC_NACI  TIMESTAMP,
  PAI_NACI  SMALLINT,
  DTO_NACI  SMALLINT,
  MPI_NACI  SMALLINT,
  COD_PENS  SMALLINT,
  NRO_RESO  CHAR(10)    COLLATE RTRIM,
  FEC_RESO  TIMESTAMP,
  PEN_COMP  CHAR(1)     COLLATE RTRIM,
  MOD_PENS  SMALLINT,
  CSR_PAMP  SMALLINT,
  FEC_FALL  TIMESTAMP,
  PRIMARY KEY (COD_EMPR, RMT_NORU)
);

-- Opened empty at every company change; nothing else reads or writes it.
CREATE TABLE nm_disrf (
  cod_empr  SMALLINT    NOT NULL,
  cod_empl  DOUBLE PRECISION,
  nro_cont  VARCHAR(12),
  fec_disf  TIMESTAMP,
  num_dias  SMALLINT
);

-- Record numbers handed as 0 get the next number of their company. (A BEFORE trigger cannot
-- change NEW in SQLite, so the new row is numbered right after it is stored.)
CREATE TRIGGER pn_norua_rmt_noru AFTER INSERT ON pn_norua
WHEN NEW.RMT_NORU = 0
BEGIN
  UPDATE pn_norua
     SET RMT_NORU = (SELECT COALESCE(MAX(RMT_NORU), 0) + 1 FROM pn_norua WHERE COD_EMPR = NEW.COD_EMPR)
   WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER nm_hsuel_rmt_hsue AFTER INSERT ON nm_hsuel
WHEN COALESCE(NEW.rmt_hsue, 0) = 0
BEGIN
  UPDATE nm_hsuel
     SET rmt_hsue = (SELECT COALESCE(MAX(rmt_hsue), 0) + 1 FROM nm_hsuel WHERE cod_empr = NEW.cod_empr)
   WHERE rowid = NEW.rowid;
END;

CREATE TRIGGER bi_hvint_rmt_hvin AFTER INSERT ON bi_hvint
WHEN COALESCE(NEW.rmt_hvin, 0) = 0
BEGIN
  UPDATE bi_hvint
     SET rmt_hvin = (SELECT COALESCE(MAX(rmt_hvin), 0) + 1 FROM bi_hvint WHERE cod_empr = NEW.cod_empr)
   WHERE rowid = NEW.rowid;
END;

CREATE INDEX gn_anive_tree ON gn_anive (cod_empr, ide_arbo, num_nive, rmt_aniv);
CREATE INDEX gn_nivel_kind ON gn_nivel (cod_empr, ide_arbo);
CREATE INDEX bi_hvint_cont ON bi_hvint (cod_empr, cod_empl, nro_cont, ind_acti);
CREATE INDEX pn_norua_cont ON pn_norua (COD_EMPR, COD_EMPL, NRO_CONT, COD_NOVE);
CREATE INDEX nm_hsuel_cont ON nm_hsuel (cod_empr, cod_empl, nro_cont);

-- Notes and alerts that users keep for a record of a form (the notes button of the forms).
CREATE TABLE gn_notas (
  cod_empr  SMALLINT      NOT NULL,
  nom_form  VARCHAR(40)   NOT NULL,
  val_llav  VARCHAR(60)   NOT NULL,    -- the record's key value as text
  rmt_nota  INTEGER       NOT NULL,    -- numbered per record
  tex_nota  VARCHAR(500),
  ind_aler  CHAR(1)       COLLATE RTRIM,  -- 'S' an alert
  act_usua  VARCHAR(8),
  act_hora  TIMESTAMP,
  PRIMARY KEY (cod_empr, nom_form, val_llav, rmt_nota)
);
