// The state of something flat that is laid over what is behind it.
@queue transparent
@tag RenderType Transparent
@blend source-alpha 1-source-alpha one 1-source-alpha
@depth-write off
@cull off
