# The tiers of the suite's targets, from the bottom. A target links only targets of its own tier
# and of the tiers below it; tests/build/TierCheck.cmake checks the configured link graph
# (cmake/LinkGraph.cmake) against this table.
#
# Every target the tree builds is listed under exactly one tier: a new target goes into the list
# of its tier below, or the check fails. The targets of tests/, bench/ and fuzz/ look inside the
# libraries and are outside the tiers.
#
#   platform          our layers over the outside libraries and the system
#   core              the core runtime library
#   services          the system services
#   subsystem         the libraries of the subsystems, free of widgets: the shared ones (checksum,
#                     XML, script model, the editor's definition model and labware, the sample
#                     information and the report document), and the models of each plug-in
#   editor-managers   the editor's managers (editor/managers/)
#   editor-admodel    the assay definition model (editor/admodel/)
#   editor-acs        the assay control set core (editor/acs/, without its pages)
#   widgets           widget libraries and the console's plug-in contract, and the editor's page
#                     contract (editor/contract/, the floor of the editor's widget folders)
#   editor-page-shared the widgets and models that every page family of the editor shares
#                     (editor/pageshared/, with its validators)
#   pages             the pages and windows of the console and its plug-ins outside the editor
#   editor-acs-pages, editor-aps-guided, editor-aps-quick
#                     the editor's page libraries (editor/acs/, editor/aps-guided/,
#                     editor/aps-quick/)
#   editor-frame      the editor's frame (editor/frame/)
#   deliverables      programs, plug-ins, the run-time-loaded libraries and the tools
#
# The editor's tiers follow the order of its folders: sample information, model and labware,
# managers, admodel, acs, the shared page library, the page families (acs pages, aps-guided,
# aps-quick), frame.
set(DS_TIERS
  platform core services subsystem editor-managers editor-admodel editor-acs
  widgets editor-page-shared pages editor-acs-pages editor-aps-guided editor-aps-quick editor-frame
  deliverables)

# Qt Widgets is linked (directly or through another library, such as Qt Print Support) only from
# this tier up.
set(DS_TIER_WIDGETS_FROM widgets)
set(DS_TIER_QT_WIDGETS Qt6::Widgets)
# The editor's page libraries: only targets in editor/ link them.
set(DS_TIER_EDITOR_PAGES editor-acs-pages editor-aps-guided editor-aps-quick editor-frame)
set(DS_TIER_EDITOR_FOLDER editor)
# Folders whose targets are outside the tiers.
set(DS_TIER_OUTSIDE_FOLDERS tests bench fuzz)

set(DS_TIER_platform
  ds_platform ds_desktop ds_service ds_xmlbounds kProcess kLog kLog_sanitizer_delete kZip kZipLibrary klibxml klibxml_headers
  # the host of Qt Core's precompiled headers (cmake/DeskSuite.cmake)
  ds_pch_qt)
set(DS_TIER_core core)
set(DS_TIER_services services
  # the file type numbers alone (services/filemanager/), which the plug-in contract's calls name
  filetypenumbers)
set(DS_TIER_subsystem
  # checksum/, xml/, scriptmodel/
  checksum signature_interface checksum_crypto_api checksumvalidatormodel
  xmlcommon xmlloader xmlstorage_impl
  scriptmodel_calc scriptmodel_editor
  # console/
  consolecommon consoleoptions langpackage
  # editor/model/, editor/labware/, the sample information (editor/sampleinfo/); the report
  # document and the editor log of editor/managers/, which the plug-ins share
  definitionmodel definitionmodel_editor labware
  sampleinfo reportdocument reportimages editorlog
  # transferconfig/, filetransfer/, csvconverter/, iccalculator/, transferservice/
  transferconfigmodel htmlprinting transferprinting_api transferconfigplugincore
  filetransfershared filetypetexts filetransferoptions
  csvconvertermodel
  iccalculation_objects iccalculation icreport
  transferagent
  # tools/standin-instrument/
  standin_servants standin_filemanager standin_resourcesmonitor standin_sampledocs)
set(DS_TIER_editor-managers definitionfiles normalizationmanager batchplanner apsmanager
  sessionrights apseditmanager apsreport)
set(DS_TIER_editor-admodel
  # editor/admodel/properties/, editor/admodel/definitions/
  admodelproperties assaydefinitionmanager
  # editor/admodel/model/
  admodeleditor
  # tools/standin-instrument/: the stand-in's assay parameter set service runs the editor's component
  # over the assay definitions of the editor's definition manager
  standin_apsmanager)
set(DS_TIER_editor-acs acscore)
set(DS_TIER_widgets
  kZELGUIControls eventdisplay editortextinput kGUIControls filetransferwidgets kPluginContract lazypage
  editorpagecontract
  # the host of Qt Widgets' precompiled headers (cmake/DeskSuite.cmake)
  ds_pch_qtwidgets)
set(DS_TIER_editor-page-shared validators_calc validators_editor pageshared)
set(DS_TIER_pages
  consoleinstaller kClientLib transferconfigpage filetransferplugin iccalculatorpage
  kguicontrolsgallery
  # the objects of the plug-ins (ds_add_console_plugin)
  checksumvalidatorplugin csvconverterplugin transferconfigplugin iccalculatorplugin)
set(DS_TIER_editor-acs-pages acspages)
set(DS_TIER_editor-aps-guided apsguidedpages)
set(DS_TIER_editor-aps-quick apsquickpages)
set(DS_TIER_editor-frame editorframe editoroptions acseditorplugin)
set(DS_TIER_deliverables
  kClient kPluginChecksumValidator kPluginFileTransfer kPluginFileTransferConfiguration
  kPluginCsvConverter kPlugInICCalculator kPluginAcsEditor XferService transferserviceapp
  kXMLloader kXMLstorage kChecksumCrypto kTransferPrinting kZELGUIControlsDesigner kGUIControlsDesigner
  standin-instrument standin-samples kguicontrols-gallery)

# Listed targets that a configuration may leave out (the Designer plug-ins need Qt Designer; the
# sized delete of platform/klog is built for sanitizer builds only).
set(DS_TIER_OPTIONAL kZELGUIControlsDesigner kGUIControlsDesigner kLog_sanitizer_delete)

# Links that break the rules, each with the reason it stays. The check accepts them, and fails
# once one no longer happens, so that it leaves this list with its change.
set(DS_TIER_EXCEPTIONS
  # The transfer service prints the HTML files it receives through the HTML printer, which prints
  # on a QPrinter (a footer-adding printer over the real one, and the printer the configuration
  # page chooses with the print dialog): Qt Print Support, which links Qt Widgets. The service's
  # application object is a QApplication too. A widget-free path (QPdfWriter and the printing
  # system's own spooler) would replace the printer's face that the configuration page and the
  # service share, so the printing library and the agent that links it stay here. The printing
  # itself runs in a child process of the service (CHtmlPrintProcess), never in the daemon's own.
  "widgets: htmlprinting"
  "widgets: transferagent")
