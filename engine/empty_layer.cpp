// Placeholder so a layer with no sources yet still builds.
namespace zb_empty_layer {}
