#include "viewer/ui/import_wizard/xml_import.h"

namespace rv::viewer {

// Placeholder until the wizard window is built: imports nothing.
bool CXMLImport::StartWizard(QWidget*) { return false; }

}  // namespace rv::viewer
